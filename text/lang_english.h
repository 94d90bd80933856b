// English texts.
#pragma once
#include "catalogue_tables.h"

// clang-format off
inline constexpr LanguageTexts english_texts = {
    .dialog = {
        "&Cancel",
        "Current highest password: ******",
        "Language",
        "Password",
        "Automatically save and load the highest password.",
        "Sa&ve",
        "&Load",
        "System Error.",
        "No higher password found.",
        "Password saved.",
        "The already saved password is higher.",
        "Gamepad",
        "Enable gamepad or joystick",
        "Most pads just work; map others in:@@~/.config/Lumenfold/Sandmere",
    },
    .menu = {
        "",
        "$$$$NEW GAME",
        "$$$$CONTINUE LAST GAME",
        "$$$$LEVEL EDITOR",
        "$$$$HOW TO PLAY",
        "",
        "$$$$MORE...",
        "$$$$SETTINGS",
        "$$$$LEVEL EDITOR HELP",
        "$$$$QUIT GAME",
        "QUIT GAME?",
        "BATTLE $$ ON $$",
        "RELAY $",
        "CONTROLS:",
        "ENTER A PASSWORD:",
        "ENTER A PASSWORD OR",
        "A LEVEL NUMBER BELOW **:",
        "OR PRESS $$$$ BUTTON",
        "TO PLAY LEVEL **",
        "              ",
        "$$$$SINGLE PLAYER",
        "$$$$MULTIPLAYER",
        "$$$$SANDMERE LEVELS",
        "$$$$SOLITAIRE LEVELS",
        "$$$$EXTERNAL LEVELS",
        "DIFFICULTY:",
        "$$$$SLAVE",
        "$$$$SOLDIER",
        "$$$$HIGH PRIEST",
        "$$$$PHARAOH",
        "   1UP:",
        "   2UP:",
        "   3UP:",
        "   4UP:",
    },
    .screen = {
        "DEADLOCKED!",
        "PAUSED",
        "TIME OUT!",
        "RETURN TO EDITOR?",
        "END THIS GAME?",
        "RESTART THIS LEVEL?",
        "CAST A CURSE $$$ !",
        "SOLVE THE PUZZLES TO",
        "LIFT SANDMERE!",
        "",
        "",
        "   PLAYER *",
        "GAME OVER",
        "LEVEL **",
        "EDITOR LEVEL:",
        "EXTERNAL LEVEL:",
        "SOLITAIRE:",
        "LEVEL COMPLETED!",
        "BONUS: TIME LEFT [******",
        "BONUS: UNUSED HELPS [******",
        "BONUS: UNUSED CURSES [******",
        "BONUS FOR COMPLETED LEVEL: ******",
        "EXTRA LIFE AWARDED",
        "PASSWORD: ******",
        "PLAYER * BONUS: UNUSED HELPS [******",
        "PLAYER * BONUS: UNUSED CURSES [******",
        "PLAYER *: EXTRA LIFE AWARDED",
        "ENTERING",
        "DYNASTY ***",
        "THE LAST DYNASTY",
        "CONGRATULATIONS!",
        "SANDMERE",
        "IS LIFTED.",
        "NOW HAVE SOME",
        "EGGS ON TOAST.",
        "HIGHSCORES",
        "NEW HIGHSCORE",
        " ",
        "SOUND OFF",
        "SOUND ON",
    },
    .editor = {
        "UNTITLED",
        with_nuls("Sandmere levels (*.lev)\0*.lev\0All files (*.*)\0*.*\0"),
        "Untitled",
        "Level Editor",
        "File open failed.",
        "File save failed.",
        "Warning: Odd tiles on the board. Level might not be solvable.",
        "No tiles on the board.",
        "Play External Level",
        "Save changes to '*********************",
        "Remove all tiles?",
        "Level",
        "&New",
        "&Open",
        "&Save",
        "Save &As...",
        "&Play",
        "Properties",
        "Title",
        "Time (1 Player)",
        "Time (Battle)",
        "Time (Relay)",
        "Curses",
        "S&huffle",
        "Dialog Window",
        "&Quit",
        "&Help",
        "C&lose",
        "&Cancel",
    },
    .caption = {
        "PLAYER UP",
        "(CLICK TO PAUSE)",
        "AUTO-FIND MATCH",
        "(FOLLOWED BY TILE)",
        "SCORE",
        "LIVES LEFT",
        "TIME LEFT",
        "CLICK TO CAST CURSE",
        "CLICK TO",
        "(CLICK TO RESTART)",
        "(CLICK TO QUIT)",
        "PRESS F1 TO DISPLAY THESE HELP CAPTIONS",
        "CLICK ON MATCHING TILES",
        "MATCHES",
        "PLAYER TWO",
        "PLAYER ONE",
        " ",
    },
    .help = {
        // 0
        "THE HISTORY" HELP_BAR
        "SANDMERE, ONCE A PROUD GOD, FELL FROM GRACE. HIS BROTHER, THE SUN "
        "GOD, CURSED HIM AND BURIED HIM IN THE SAND.#"
        "TO LIFT THE CURSE, CONQUER ALL THE DYNASTIES OF THE SUN GOD'S "
        "REIGN. YOU CONQUER A DYNASTY BY SOLVING ITS 7 HOLY PUZZLES.",
        // 1
        "THE GAME" HELP_BAR
        "IN THE MAIN GAME YOU PLAY 50 LEVELS OF RISING DIFFICULTY, ALONE "
        "OR AS A TEAM OF UP TO FOUR.#"
        "FOR PRACTICE THERE ARE SOLITAIRE LEVELS, NEWLY GENERATED AT "
        "RANDOM EVERY TIME YOU PLAY.",
        // 2
        "THE RULES" HELP_BAR
        "CLEAR THE BOARD BY REMOVING PAIRS OF IDENTICAL TILES. TWO TILES "
        "MATCH WHEN A VIRTUAL LINE WITH NO MORE THAN 2 RIGHT ANGLES CAN "
        "JOIN THEM, RUNNING ONLY THROUGH EMPTY SPACE.#"
        "~C%",
        // 3
        "BIRDS AND HEADS MATCH ANY TILE OF THEIR OWN FAMILY:#"
        "~B%%"
        "THE FOUR PAIRS OF RED SNAKES LOOK ALIKE, BUT EACH SNAKE MATCHES "
        "ONLY ITS TWIN:#"
        "~S%",
        // 4
        "SPECIAL POWERS ARE LIMITED.#" // NOLINT(bugprone-suspicious-missing-comma): one entry, written over several lines
        "THE OWL ~O FINDS A MATCHING PAIR AND SELECTS IT FOR YOU.#"
        "THE IONIS SYMBOL ~I FOLLOWED BY A CLICK ON A TILE CASTS A CURSE "
        "THAT REMOVES THIS SINGLE TILE.",
        // 5
        "WALLS ~W BLOCK LINES AND CANNOT BE REMOVED.#"
        "FLOWERS ~U ~R ~D ~L ACT AS WALLS. AFTER EVERY REMOVAL THEY PULL "
        "THE TILES THEY POINT AT TOWARDS THEMSELVES.#"
        "THE TIME SYMBOL ~H PAUSES THE GAME.",
        // 6
        "CONTROL KEYS" HELP_BAR
        "WITH CONTROL OPTION ~A THE ARROW KEYS MOVE THE CURSOR, AND ENTER, "
        "INSERT OR SPACE SELECT A TILE.#"
        "WITH OPTION ~K THE KEYS A, D, W AND S MOVE THE CURSOR, AND G OR "
        "TAB SELECT A TILE.",
        // 7
        "SHORTCUT KEYS" HELP_BAR
        "I: IONIS, THE SAME AS CLICKING ~I#^"
        "O: OWL ~O#^"
        "P: PAUSE ~H#^"
        "U: RESTART THE CURRENT LEVEL#^"
        "F1: HELP CAPTIONS#^"
        "ESC: QUIT THE CURRENT GAME#"
        "GAMEPAD BUTTONS" HELP_BAR
        "BOTTOM OR TOP BUTTON: SELECT#^"
        "RIGHT: ~I       LEFT: ~O",
        // 8
        "STRATEGIES" HELP_BAR
        "REMOVING TILES IN THE WRONG ORDER CAN DEADLOCK A BOARD THAT HOLDS "
        "TWO OR MORE PAIRS OF THE SAME TILE:#"
        "~X#^"
        "                 >             DEADLOCKED!",
        // 9
        "SO THINK BEFORE YOU REMOVE A PAIR. EVERY LEVEL CAN BE SOLVED, AND "
        "THIS IS HOW THE EXAMPLE IS SOLVED IN THREE STEPS:#"
        "~Z#^"
        "             >                  >",
        // 10
        "CREDITS" HELP_BAR
        "WRITING AND DESIGN%^"
        "MIRELA OKONKWO ~P%%"
        "PRODUCTION%^"
        "JONAS TREVELYAN ~E%%"
        "A LUMENFOLD GAME%",
        // 11
        "@",
    },
    .confirm_key = 'Y',
    .editor_keys = "NOSAPHDWMR",
};
// clang-format on
