#pragma once
// Adapts a scene to the shape of the screen: picks the canvas's reference
// resolution and the scale of the content container from the screen's ratio,
// so that wide phones and squarer tablets both see the whole layout.
struct Res_scale {
    int ref_width = 800, ref_height = 480;
    float scale_x = 1, scale_y = 1, scale_z = 0;  // the container's scale
};

class Res_scaler {
public:
    // The table by screen ratio; each row's lower bound belongs to it.
    static Res_scale Pick(int screen_width, int screen_height);
    // Scene start (and whenever the window changes shape).
    void Start(int screen_width, int screen_height);

    Res_scale scale;
};
