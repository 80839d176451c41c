#pragma once
// The text keys the data of the lives worth keeping names (the milestones,
// the ribbons and the weekly goals), for the texts to load and for the
// catalogue's checks of every language.
#include <filesystem>
#include <string>
#include <vector>

std::vector<std::string> Lives_text_keys(const std::filesystem::path& resources);
