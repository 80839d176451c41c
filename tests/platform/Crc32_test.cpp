// The CRC-32: the standard check value, and the folded and table ways
// against the byte-wise one over every length a fold or a slice can end on,
// every start inside a word and bytes of every value.
#include "platform/Crc32.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

TEST(Crc32, KnownSums) {
    EXPECT_EQ(crc32::Of(""), 0u);
    EXPECT_EQ(crc32::Of("123456789"), 0xCBF43926u);
    EXPECT_EQ(crc32::Of("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
    const std::string zeros(4096, '\0');
    EXPECT_EQ(crc32::Of(zeros), crc32::Bytewise(zeros));
}

TEST(Crc32, EveryWayGivesTheSameSum) {
    std::mt19937 rnd(7);
    std::string buf(2048 + 16, '\0');
    for (char& c : buf) c = char(rnd());
    for (size_t start = 0; start < 16; ++start)
        for (size_t n = 0; n <= 600; ++n) {
            const std::string_view s(buf.data() + start, n);
            const uint32_t want = crc32::Bytewise(s);
            ASSERT_EQ(crc32::Of(s), want) << "start " << start << ", " << n << " bytes";
            ASSERT_EQ(crc32::By_tables(s), want) << "start " << start << ", " << n << " bytes";
        }
    const std::string_view all(buf);
    EXPECT_EQ(crc32::Of(all), crc32::Bytewise(all));
    const std::string ones(1000, '\xFF');
    EXPECT_EQ(crc32::Of(ones), crc32::Bytewise(ones));
}

TEST(Crc32, RunsAtATimeAsEachAlone) {
    std::mt19937 rnd(11);
    std::string buf(40 * 300, '\0');
    for (char& c : buf) c = char(rnd());
    for (size_t size : {0, 5, 63, 64, 80, 100, 264, 271}) {
        const size_t stride = size + 4, count = buf.size() / stride;
        std::vector<uint32_t> sums(count);
        crc32::Of_each(buf.data(), stride, size, count, sums.data());
        for (size_t r = 0; r < count; ++r)
            ASSERT_EQ(sums[r], crc32::Bytewise(std::string_view(buf.data() + r * stride, size)))
                << size << " bytes, run " << r;
    }
}

// Runs that each end with their own sum are told sealed all at once; a
// damaged byte anywhere, a run cut short or a sum left out is told not.
TEST(Crc32, RunsSealedAtOnceAsOneByOne) {
    std::mt19937 rnd(5);
    for (size_t size : {5, 40, 268, 300}) {
        SCOPED_TRACE(size);
        for (size_t count : {0, 1, 2, 3, 10}) {
            std::string runs;
            for (size_t r = 0; r < count; ++r) {
                std::string m(size - 4, '\0');
                for (char& c : m) c = char(rnd());
                const uint32_t sum = crc32::Bytewise(m);
                for (int i = 0; i < 4; ++i) m += char(sum >> (8 * i));
                runs += m;
            }
            EXPECT_TRUE(crc32::All_sealed(runs.data(), size, count)) << count << " runs";
            for (size_t at = 0; at < runs.size(); at += 7) {
                std::string bad = runs;
                bad[at] = char(bad[at] ^ (1 << (at % 8)));
                ASSERT_FALSE(crc32::All_sealed(bad.data(), size, count)) << "byte " << at;
            }
        }
    }
}
