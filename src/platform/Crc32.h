#pragma once
// CRC-32 with the IEEE polynomial (the checksum of zlib, PNG and gzip), for
// the game's binary files. Long runs are folded with the processor's
// carry-less multiplication where it has one, eight bytes a step by tables
// elsewhere; every way gives the same sums.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace crc32 {

// The checksum of the bytes: Of("123456789") is 0xCBF43926.
uint32_t Of(std::string_view bytes);
// The sums of `count` runs of `size` bytes, one every `stride` bytes from
// `first`, into sums[0 .. count): the rows of a file, at a time.
void Of_each(const char* first, size_t stride, size_t size, size_t count, uint32_t* sums);
// Every one of `count` runs of `size` bytes (more than 4), back to back
// from `first`, ends with the sum of the bytes before it, little-endian: a
// look at them all at once, in a few instructions a run. The sum is affine
// in the bytes, so the runs' sums add up (xor) to the sum of the runs added
// up: true tells every run is sealed (but for damage in two or more runs
// that cancels out: one chance in four thousand million), false that some
// run is not, which only a look at each can find.
bool All_sealed(const char* first, size_t size, size_t count);
// The same, a byte at a time: what the fast ways are tested against.
uint32_t Bytewise(std::string_view bytes);
// The same by tables alone, eight bytes a step.
uint32_t By_tables(std::string_view bytes);

}  // namespace crc32
