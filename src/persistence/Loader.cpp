#include "persistence/Loader.h"

#include "scenes/Game_scene.h"

void Loader::Start() {}
void Loader::Load() {}
void Loader::Load_bus(int set) { (void)set; }
void Loader::Register(Commands& c) { (void)c; }
