#pragma once
// The life a new game replaces is not lost: before its save goes, it is
// read back (the save and its weekly history) and kept among the past lives
// as given up, with the milestones it had earned.
class App_services;

namespace given_up {

// Keeps the saved life, if there is one with a history to keep; says why
// not in the debug log otherwise. Never stops the new game.
void Keep(App_services& app);

}  // namespace given_up
