// German texts.  Bitmap-font texts are capitals without umlauts (AE, OE,
// UE, SS); dialog and message-box texts are Windows-1252.
#pragma once
#include "catalogue_tables.h"

// clang-format off
inline constexpr LanguageTexts german_texts = {
    .dialog = {
        "&Abbrechen",
        "Aktuell h\xF6" "chstes Passwort: ******", // NOLINT(bugprone-suspicious-missing-comma): split after the \x escape
        "Sprache",
        "Passwort",
        "H\xF6" "chstes Passwort automatisch speichern und laden.",
        "Spei&chern",
        "&Laden",
        "Systemfehler.",
        "Kein h\xF6heres Passwort gefunden.",
        "Passwort gespeichert.",
        "Gespeichertes Passwort ist h\xF6her.",
        "Gamepad",
        "Gamepad oder Joystick verwenden",
        "Unbekanntes Gamepad? Belege es in:@@~/.config/Lumenfold/Sandmere",
    },
    .menu = {
        "",
        "$$$$NEUES SPIEL",
        "$$$$SPIEL FORTSETZEN",
        "$$$$LEVEL=EDITOR",
        "$$$$SPIELANLEITUNG",
        "",
        "$$$$MEHR...",
        "$$$$EINSTELLUNGEN",
        "$$$$HILFE ZUM EDITOR",
        "$$$$SPIEL BEENDEN",
        "SPIEL BEENDEN?",
        "DUELL $$ GEGEN $$",
        "STAFFEL $",
        "STEUERUNG:",
        "PASSWORT EINGEBEN:",
        "PASSWORT ODER LEVEL",
        "VON 1 BIS ** EINGEBEN:",
        "ODER $$$$=TASTE DRUECKEN,",
        "UM LEVEL ** ZU SPIELEN",
        "              ",
        "$$$$EIN SPIELER",
        "$$$$MEHRSPIELER",
        "$$$$SANDMERE=LEVEL",
        "$$$$SOLITAER=LEVEL",
        "$$$$EXTERNE LEVEL",
        "SCHWIERIGKEIT:",
        "$$$$SKLAVE",
        "$$$$SOLDAT",
        "$$$$HOHEPRIESTER",
        "$$$$PHARAO",
        "   1UP:",
        "   2UP:",
        "   3UP:",
        "   4UP:",
    },
    .screen = {
        "SACKGASSE!",
        "PAUSE",
        "ZEIT ABGELAUFEN!",
        "ZURUECK ZUM EDITOR?",
        "DIESES SPIEL BEENDEN?",
        "LEVEL NEU STARTEN?",
        "FLUCH AUSSPRECHEN $$$ !",
        "LOESE DIE RAETSEL UND",
        "ERLOESE SANDMERE!",
        "",
        "",
        "   SPIELER *",
        "SPIEL VORBEI",
        "LEVEL **",
        "EDITOR-LEVEL:",
        "EXTERNES LEVEL:",
        "SOLITAER:",
        "LEVEL GESCHAFFT!",
        "BONUS: RESTZEIT [******",
        "BONUS: UEBRIGE HILFEN [******",
        "BONUS: UEBRIGE FLUECHE [******",
        "BONUS FUER GESCHAFFTES LEVEL: ******",
        "EXTRALEBEN ERHALTEN",
        "PASSWORT: ******",
        "SPIELER * BONUS: UEBRIGE HILFEN [******",
        "SPIELER * BONUS: UEBRIGE FLUECHE [******",
        "SPIELER *: EXTRALEBEN ERHALTEN",
        "AUF ZUR",
        "***. DYNASTIE",
        "LETZTEN DYNASTIE",
        "GLUECKWUNSCH!",
        "SANDMERE",
        "IST ERLOEST.",
        "JETZT GIBT ES",
        "SPIEGELEI AUF TOAST.",
        "BESTENLISTE",
        "NEUER REKORD",
        " ",
        "TON AUS",
        "TON AN",
    },
    .editor = {
        "OHNE TITEL",
        with_nuls("Sandmere-Level (*.lev)\0*.lev\0Alle Dateien (*.*)\0*.*\0"),
        "Unbenannt",
        "Level-Editor",
        "Die Datei konnte nicht ge\xF6" "ffnet werden.", // NOLINT(bugprone-suspicious-missing-comma): split after the \x escape
        "Die Datei konnte nicht gespeichert werden.",
        "Warnung: Manche Steine haben keinen Partner. Das Level ist vielleicht nicht l\xF6sbar.",
        "Keine Steine auf dem Spielfeld.",
        "Externes Level spielen",
        "\xC4nderungen speichern: '*********************",
        "Alle Steine entfernen?",
        "Level",
        "&Neu",
        "\xD6" "&ffnen",
        "S&peichern",
        "Speichern &unter...",
        "&Spielen",
        "Eigenschaften",
        "Titel",
        "Zeit (1 Spieler)",
        "Zeit (Duell)",
        "Zeit (Staffel)",
        "Fl\xFC" "che",
        "&Mischen",
        "Dialogfenster",
        "&Beenden",
        "&Hilfe",
        "Schl&ie\xDF" "en",
        "&Abbrechen",
    },
    .caption = {
        "SPIELER",
        "(KLICK: PAUSE)",
        "PAAR FINDEN",
        "(DANN EINEN STEIN)",
        "PUNKTE",
        "LEBEN",
        "RESTZEIT",
        "KLICK: FLUCH",
        "KLICK:",
        "(KLICK: NEUSTART)",
        "(KLICK: ENDE)",
        "MIT F1 ERSCHEINEN DIESE HILFETEXTE",
        "KLICKE AUF GLEICHE STEINE",
        "PAARE",
        "SPIELER ZWEI",
        "SPIELER EINS",
        " ",
    },
    .help = {
        // 0
        "DIE GESCHICHTE" HELP_BAR
        "SANDMERE, EIN STOLZER GOTT, FIEL IN UNGNADE. SEIN BRUDER, DER "
        "SONNENGOTT, VERFLUCHTE UND BEGRUB IHN IM SAND.#"
        "DER FLUCH WEICHT ERST, WENN DU JEDE DYNASTIE IM REICH DES "
        "SONNENGOTTES BEZWINGST. EINE DYNASTIE FAELLT, WENN DU IHRE 7 "
        "HEILIGEN RAETSEL LOEST.",
        // 1
        "DAS SPIEL" HELP_BAR
        "DAS HAUPTSPIEL HAT 50 LEVEL, DIE IMMER SCHWIERIGER WERDEN. SPIELE "
        "ALLEIN ODER IM TEAM MIT BIS ZU VIER SPIELERN.#"
        "ZUM UEBEN GIBT ES AUCH NOCH SOLITAER=LEVEL, DIE BEI JEDEM SPIEL "
        "NEU PER ZUFALL ENTSTEHEN.",
        // 2
        "DIE REGELN" HELP_BAR
        "RAEUME DAS SPIELFELD, INDEM DU PAARE GLEICHER STEINE ENTFERNST. "
        "ZWEI STEINE PASSEN ZUSAMMEN, WENN EINE GEDACHTE LINIE MIT HOECHSTENS "
        "2 RECHTEN WINKELN SIE VERBINDET, DIE NUR DURCH FREIE FELDER LAEUFT.#"
        "~C%",
        // 3
        "VOEGEL UND KOEPFE PASSEN ZU JEDEM STEIN IHRER FAMILIE:#"
        "~B%%"
        "DIE VIER PAARE ROTER SCHLANGEN SEHEN GLEICH AUS, ABER JEDE "
        "SCHLANGE PASST NUR ZU IHREM ZWILLING:#"
        "~S%",
        // 4
        "SONDERKRAEFTE HAST DU NUR WENIGE.#"
        "DIE EULE ~O FINDET EIN PASSENDES PAAR UND WAEHLT ES FUER DICH "
        "AUS.#"
        "DAS IONIS=SYMBOL ~I, GEFOLGT VON EINEM KLICK AUF EINEN STEIN, "
        "SPRICHT EINEN FLUCH, DER GENAU DIESEN STEIN ENTFERNT.",
        // 5
        "MAUERN ~W VERSPERREN LINIEN UND LASSEN SICH NICHT ENTFERNEN.#" // NOLINT(bugprone-suspicious-missing-comma): one entry, written over several lines
        "BLUMEN ~U ~R ~D ~L WIRKEN WIE MAUERN. NACH JEDEM ENTFERNTEN PAAR "
        "ZIEHEN SIE DIE STEINE, AUF DIE SIE ZEIGEN, ZU SICH HERAN.#"
        "DAS ZEITSYMBOL ~H HAELT DAS SPIEL AN.",
        // 6
        "STEUERTASTEN" HELP_BAR
        "MIT DER OPTION ~A BEWEGEN DIE PFEILTASTEN DEN CURSOR, UND "
        "EINGABE, EINFG ODER LEERTASTE WAEHLEN EINEN STEIN.#"
        "MIT DER OPTION ~K BEWEGEN DIE TASTEN A, D, W UND S DEN CURSOR, "
        "UND G ODER TAB WAEHLEN EINEN STEIN.",
        // 7
        "KURZTASTEN" HELP_BAR
        "I: IONIS, WIE EIN KLICK AUF ~I#^"
        "O: EULE ~O#^"
        "P: PAUSE ~H#^"
        "U: LEVEL NEU STARTEN#^"
        "F1: HILFETEXTE#^"
        "ESC: LAUFENDES SPIEL BEENDEN#"
        "GAMEPAD=TASTEN" HELP_BAR
        "UNTERE ODER OBERE: WAEHLEN#^"
        "RECHTE: ~I       LINKE: ~O",
        // 8
        "STRATEGIEN" HELP_BAR
        "WER STEINE IN DER FALSCHEN REIHENFOLGE ENTFERNT, KANN EIN "
        "SPIELFELD BLOCKIEREN, AUF DEM ZWEI ODER MEHR PAARE DESSELBEN "
        "STEINS LIEGEN:#"
        "~X#^"
        "                 >             SACKGASSE!",
        // 9
        "DESHALB GILT: ERST NACHDENKEN, DANN EIN PAAR ENTFERNEN. JEDES "
        "LEVEL IST LOESBAR. SO LOEST MAN DAS BEISPIEL IN DREI SCHRITTEN:#"
        "~Z#^"
        "             >                  >",
        // 10
        "MITWIRKENDE" HELP_BAR
        "TEXT UND DESIGN%^"
        "MIRELA OKONKWO ~P%%"
        "PRODUKTION%^"
        "JONAS TREVELYAN ~E%%"
        "EIN SPIEL VON LUMENFOLD%",
        // 11
        "@",
    },
    .confirm_key = 'J',
    .editor_keys = "NFPUSRDMBE",
};
// clang-format on
