// The play actions that the input handlers lead to; play/ fills the table.
#include "input.h"

InputActions input_actions = {};
