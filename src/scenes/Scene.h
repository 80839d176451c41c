#pragma once
// A scene: the menu (0), the game (1) or the tutorial (2). It owns its
// controllers and offers their operations and panels through `commands`.
#include "platform/Commands.h"

class App;

class Scene {
public:
    explicit Scene(App& a) : app(a) {}
    virtual ~Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    virtual int Index() const = 0;
    // The scene-start callbacks, once, after construction.
    virtual void Start() = 0;
    // Every frame, after the scheduler's callbacks.
    virtual void Frame() {}

    App& app;
    Commands commands;
};
