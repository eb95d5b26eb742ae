#pragma once

// Marks a text of the core that the program shows to people. The core has no Qt, so the text
// stays as written here (Japanese, the program's own language); the window and mazegen
// translate it as they show it, in the context "maze", and the translation tools read these
// marks as they read Qt's own.
#define MAZE_TEXT(text) text
