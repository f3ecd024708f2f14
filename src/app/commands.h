// The program's command numbers. Every menu item, toolbar button and
// accelerator is one QAction whose data() is its number, so tests and the
// enabling routine can find an action by the number alone; what a number
// shows, runs and needs is its row in command_table.cpp.
#pragma once

namespace app {

enum Command : int {
    CM_SCRAMBLE = 11840,
    CM_UNSCRAMBLE = 11841,
    CM_OPENIMAGE = 11842,
    CM_PASTE = 11843,
    CM_BESTTIMES = 11844,
    CM_3DEFFECT = 11845,
    CM_SHOWFALSE = 11846,
    CM_SLIDING = 11847,
    CM_JIGSAW = 11848,
    CM_PIECESCOLOR = 11849,
    CM_SIZE3 = 11850,   // n x n with n = command - 11847
    CM_SIZE15 = 11862,
    CM_NORMAL = 11863,
    CM_THUMBNAIL = 11864,
    CM_SETFONT = 11865,
    CM_BACKCOLOR = 11866,
    CM_GRID = 11867,
    CM_WEBSITE = 11868,
    CM_LOADGAME = 11869,
    CM_HELP = 11870,
    CM_ABOUT = 11871,
    CM_ZOOMIN = 11872,
    CM_ALPHABET = 11873,
    CM_NUMERIC = 11874,
    CM_ZOOMOUT = 11875,
    CM_FITIN = 11876,
    CM_SAVEGAME = 11877,
    CM_SOUND = 11888,
    CM_SETEMPTY = 11889,
    CM_CUSTOMPIECES = 11890,
    CM_TOOLBARTOP = 11895,
    CM_TOOLBARFLOAT = 11896,
    CM_TOOLBARLEFT = 11897,
    CM_HINT = 11900,  // 11900 .. 11903: help for the player
    CM_SOLVE = 11901,
    CM_UNDO = 11902,
    CM_REDO = 11903,
    CM_PAUSE = 11904,  // 11904 .. 11907: beside the written commands
    CM_STATISTICS = 11905,
    CM_HIDECLOCK = 11906,
    CM_ANIMATE = 11907,
    CM_RECENT1 = 11950,  // 11950 .. 11953, slot = command - 11950
    CM_RECENT4 = 11953,
    CM_EXIT = 24310,
    CM_STATUSBAR = 32040,
};

constexpr int SizeOfCommand(int command) { return command - 11847; }
constexpr int CommandOfSize(int n) { return n + 11847; }

} // namespace app
