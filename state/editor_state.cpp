// The editor's record.
#include "editor_state.h"

EditorState editor;
