// The game's entry point.
#include "../../app/app.h"

int main() { return app_main(); }
