// Between the front-end stand-ins.
#pragma once

// The stand-in main menu page (interim_menu.cpp).
void interim_menu_enter();
void interim_menu_install();
