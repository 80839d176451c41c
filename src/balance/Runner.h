#pragma once
// Plays many lives at once on all cores. Each life runs in a worker process
// of its own, forked for it: the game keeps a few class-wide values (the
// settings and scene parameters, the text resource's name) that lives on
// threads would share, and a process keeps every life as alone as a player's
// game is, a crash included. The result comes back over a pipe as one line.
#include <filesystem>
#include <functional>
#include <vector>

#include "balance/Life.h"

struct Run_options {
    int jobs = 1;
    std::filesystem::path scratch;  // per-life data directories go under it
    // Called in the parent after each life, with the count done so far.
    std::function<void(const Life_result&, size_t done)> on_result;
};

// Plays every life; results come back in the order of `lives`.
std::vector<Life_result> Run_lives(std::vector<Life_plan> lives, const Run_options& opt);

// Where scratch data directories go: memory when the machine has it.
std::filesystem::path Default_scratch();
