// Spanish texts.  Bitmap-font texts are capitals without accents; dialog
// and message-box texts are Windows-1252.
#pragma once
#include "catalogue_tables.h"

// clang-format off
inline constexpr LanguageTexts spanish_texts = {
    .dialog = {
        "&Cancelar",
        "Clave m\xE1s alta actual: ******",
        "Idioma",
        "Clave",
        "Recordar autom\xE1ticamente la clave m\xE1s alta.",
        "&Guardar",
        "Ca&rgar",
        "Error del sistema.",
        "No hay ninguna clave m\xE1s alta.",
        "Clave guardada.",
        "La clave ya guardada es m\xE1s alta.",
        "Mando",
        "Activar mando o joystick",
        "\xBFMando no reconocido? As\xEDgnalo en:@@~/.config/Lumenfold/Sandmere",
    },
    .menu = {
        "",
        "$$$$NUEVA PARTIDA",
        "$$$$CONTINUAR PARTIDA",
        "$$$$EDITOR DE NIVELES",
        "$$$$COMO JUGAR",
        "",
        "$$$$MAS...",
        "$$$$OPCIONES",
        "$$$$AYUDA DEL EDITOR",
        "$$$$SALIR DEL JUEGO",
        "SALIR DEL JUEGO?",
        "DUELO $$ CONTRA $$",
        "RELEVOS $",
        "CONTROLES:",
        "ESCRIBE UNA CLAVE:",
        "ESCRIBE UNA CLAVE",
        "O UN NIVEL DEL 1 AL **:",
        "O PULSA EL BOTON $$$$",
        "PARA JUGAR EL NIVEL **",
        "              ",
        "$$$$UN JUGADOR",
        "$$$$MULTIJUGADOR",
        "$$$$NIVELES DE SANDMERE",
        "$$$$NIVELES DE SOLITARIO",
        "$$$$NIVELES EXTERNOS",
        "DIFICULTAD:",
        "$$$$ESCLAVO",
        "$$$$SOLDADO",
        "$$$$SUMO SACERDOTE",
        "$$$$FARAON",
        "   1UP:",
        "   2UP:",
        "   3UP:",
        "   4UP:",
    },
    .screen = {
        "SIN SALIDA!",
        "PAUSA",
        "TIEMPO AGOTADO!",
        "VOLVER AL EDITOR?",
        "TERMINAR LA PARTIDA?",
        "REINICIAR EL NIVEL?",
        "ECHA UNA MALDICION $$$ !",
        "RESUELVE LOS ACERTIJOS",
        "Y LIBERA A SANDMERE!",
        "",
        "",
        "   JUGADOR *",
        "FIN DE LA PARTIDA",
        "NIVEL **",
        "NIVEL DEL EDITOR:",
        "NIVEL EXTERNO:",
        "SOLITARIO:",
        "NIVEL COMPLETADO!",
        "BONO: TIEMPO RESTANTE [******",
        "BONO: AYUDAS SIN USAR [******",
        "BONO: MALDICIONES SIN USAR [******",
        "BONO POR NIVEL COMPLETADO: ******",
        "GANAS UNA VIDA EXTRA",
        "CLAVE: ******",
        "JUGADOR *: AYUDAS SIN USAR [******",
        "JUGADOR *: MALDICIONES SIN USAR [******",
        "JUGADOR *: GANA UNA VIDA EXTRA",
        "HACIA LA",
        "DINASTIA ***",
        "ULTIMA DINASTIA",
        "ENHORABUENA!",
        "SANDMERE",
        "HA SIDO LIBERADO.",
        "AHORA TOMA UNOS",
        "HUEVOS CON TOSTADAS.",
        "MEJORES PUNTUACIONES",
        "NUEVO RECORD",
        " ",
        "SIN SONIDO",
        "CON SONIDO",
    },
    .editor = {
        "SIN TITULO",
        with_nuls("Niveles de Sandmere (*.lev)\0*.lev\0Todos los archivos (*.*)\0*.*\0"),
        "Sin t\xEDtulo",
        "Editor de niveles",
        "No se ha podido abrir el archivo.",
        "No se ha podido guardar el archivo.",
        "Atenci\xF3n: hay fichas sin pareja en el tablero. Puede que el nivel no tenga soluci\xF3n.",
        "No hay fichas en el tablero.",
        "Jugar nivel externo",
        "\xBFGuardar los cambios de '*********************",
        "\xBFQuitar todas las fichas?",
        "Nivel",
        "&Nuevo",
        "&Abrir",
        "&Guardar",
        "Guardar &como...",
        "&Jugar",
        "Propiedades",
        "T\xEDtulo",
        "Tiempo (1 jug.)",
        "Tiempo (duelo)",
        "Tiempo (relevos)",
        "Maldici\xF3n",
        "&Mezclar",
        "Ventana de di\xE1logo",
        "&Salir",
        "A&yuda",
        "C&errar",
        "Cancela&r",
    },
    .caption = {
        "JUGADOR",
        "(CLIC: PAUSA)",
        "BUSCAR PAREJA",
        "(Y LUEGO UNA FICHA)",
        "PUNTOS",
        "VIDAS",
        "TIEMPO",
        "CLIC PARA MALDECIR",
        "CLIC PARA",
        "(CLIC: REINICIAR)",
        "(CLIC: SALIR)",
        "PULSA F1 PARA VER ESTOS TEXTOS DE AYUDA",
        "HAZ CLIC EN FICHAS IGUALES",
        "PAREJAS",
        "JUGADOR DOS",
        "JUGADOR UNO",
        " ",
    },
    .help = {
        // 0
        "LA HISTORIA" HELP_BAR
        "SANDMERE, UN DIOS ORGULLOSO, CAYO EN DESGRACIA. SU HERMANO, EL "
        "DIOS DEL SOL, LO MALDIJO Y LO ENTERRO EN LA ARENA.#"
        "PARA ROMPER LA MALDICION, CONQUISTA TODAS LAS DINASTIAS DEL "
        "REINADO DEL DIOS DEL SOL. CADA DINASTIA CAE AL RESOLVER SUS 7 "
        "ACERTIJOS SAGRADOS.",
        // 1
        "EL JUEGO" HELP_BAR
        "EN EL JUEGO PRINCIPAL HAY 50 NIVELES CADA VEZ MAS DIFICILES. "
        "JUEGA SOLO O EN EQUIPO DE HASTA CUATRO.#"
        "LOS NIVELES DE SOLITARIO SIRVEN PARA PRACTICAR: SE CREAN AL AZAR "
        "CADA VEZ QUE JUEGAS.",
        // 2
        "LAS REGLAS" HELP_BAR
        "LIMPIA EL TABLERO QUITANDO PAREJAS DE FICHAS IGUALES. DOS FICHAS "
        "FORMAN PAREJA SI LAS PUEDE UNIR UNA LINEA IMAGINARIA QUE SOLO "
        "PASE POR CASILLAS VACIAS Y TENGA 2 ANGULOS RECTOS COMO MAXIMO.#"
        "~C%",
        // 3
        "LAS AVES Y LAS CABEZAS FORMAN PAREJA CON CUALQUIER FICHA DE SU "
        "FAMILIA:#"
        "~B%%"
        "LAS SERPIENTES ROJAS FORMAN CUATRO PAREJAS MUY PARECIDAS, PERO "
        "CADA UNA SOLO CASA CON SU GEMELA:#"
        "~S%",
        // 4
        "TUS PODERES ESPECIALES SON LIMITADOS.#" // NOLINT(bugprone-suspicious-missing-comma): one entry, written over several lines
        "EL BUHO ~O ENCUENTRA UNA PAREJA Y LA SELECCIONA POR TI.#"
        "EL SIMBOLO DE IONIS ~I SEGUIDO DE UN CLIC EN UNA FICHA LANZA UNA "
        "MALDICION QUE ELIMINA ESA FICHA.",
        // 5
        "LOS MUROS ~W BLOQUEAN LAS LINEAS Y NO SE PUEDEN QUITAR.#"
        "LAS FLORES ~U ~R ~D ~L ACTUAN COMO MUROS. TRAS CADA PAREJA "
        "QUITADA ATRAEN HACIA SI LAS FICHAS SITUADAS EN LA DIRECCION A LA "
        "QUE APUNTAN.#"
        "EL SIMBOLO DEL TIEMPO ~H PONE EL JUEGO EN PAUSA.",
        // 6
        "TECLAS DE CONTROL" HELP_BAR
        "CON LA OPCION ~A LAS FLECHAS MUEVEN EL CURSOR, Y ENTER, INSERT O "
        "ESPACIO SELECCIONAN UNA FICHA.#"
        "CON LA OPCION ~K LAS TECLAS A, D, W Y S MUEVEN EL CURSOR, Y G O "
        "TAB SELECCIONAN UNA FICHA.",
        // 7
        "ATAJOS DE TECLADO" HELP_BAR
        "I: IONIS, IGUAL QUE PULSAR ~I#^"
        "O: BUHO ~O#^"
        "P: PAUSA ~H#^"
        "U: REINICIAR EL NIVEL ACTUAL#^"
        "F1: TEXTOS DE AYUDA#^"
        "ESC: TERMINAR LA PARTIDA#"
        "BOTONES DEL MANDO" HELP_BAR
        "INFERIOR O SUPERIOR: ELEGIR#^"
        "DERECHO: ~I       IZQUIERDO: ~O",
        // 8
        "ESTRATEGIAS" HELP_BAR
        "QUITAR FICHAS EN EL ORDEN EQUIVOCADO PUEDE BLOQUEAR UN TABLERO "
        "CON DOS O MAS PAREJAS DE LA MISMA FICHA:#"
        "~X#^"
        "                 >             SIN SALIDA!",
        // 9
        "ASI QUE PIENSA ANTES DE QUITAR UNA PAREJA. TODOS LOS NIVELES SE "
        "PUEDEN RESOLVER. ESTA ES LA SOLUCION DEL EJEMPLO EN TRES PASOS:#"
        "~Z#^"
        "             >                  >",
        // 10
        "CREDITOS" HELP_BAR
        "GUION Y DISENO%^"
        "MIRELA OKONKWO ~P%%"
        "PRODUCCION%^"
        "JONAS TREVELYAN ~E%%"
        "UN JUEGO DE LUMENFOLD%",
        // 11
        "@",
    },
    .confirm_key = 'S',
    .editor_keys = "NAGCJHDMFB",
};
// clang-format on
