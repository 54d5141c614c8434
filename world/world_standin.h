// Stand-ins for the world model's services until the world model lands.
#pragma once

struct WarFly_ZakazKlons {
    int Klv = 0;  // orders queued this frame
    void _ResetCount() { Klv = 0; }
};
extern WarFly_ZakazKlons WarFlyZK;
