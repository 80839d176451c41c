#pragma once
// The application: the services every scene shares and the current scene.
// Scene changes asked for during an operation happen after it returns, at the
// next Pump.
#include <memory>

#include "platform/App_services.h"
#include "scenes/Scene.h"

class App : public App_services {
public:
    App(App_options opt, Shell& shell, Audio& audio);
    ~App() override;

    // Finishes a pending scene change; returns true when the scene changed.
    bool Pump();
    // One frame of real time.
    void Frame(double dt);

    Scene& Current() { return *scene_; }
    int Scene_index() const { return scene_ ? scene_->Index() : -1; }

private:
    void Switch(int n);
    std::unique_ptr<Scene> scene_;
};
