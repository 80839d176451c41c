#pragma once
// Checks a weekly challenge's card: its recording must be the one the card
// names (the same checksum), start the card's own week's challenge and set
// nothing by hand; replayed from a fresh data folder, it must give the
// result the card claims.
#include <filesystem>
#include <iosfwd>

#include "platform/App_services.h"

// Prints one line, "verified: ..." or why not, and returns the exit status:
// 0 when the card holds, 1 otherwise.
int Verify_card(const std::filesystem::path& card, const App_options& base, std::ostream& out);
