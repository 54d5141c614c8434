// Entry point of the game.
#include "app/mainloop.h"

int main() { return WinMain(); }
