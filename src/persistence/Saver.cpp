#include "persistence/Saver.h"

#include "scenes/Game_scene.h"

void Saver::Save() {}

std::optional<std::string> Saver::Document() const { return std::nullopt; }

void Saver::Register(Commands& c) { c.Add("Saver.Save", this, &Saver::Save); }
