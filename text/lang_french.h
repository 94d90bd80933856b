// French texts.  Bitmap-font texts are capitals without accents; dialog
// and message-box texts are Windows-1252.
#pragma once
#include "catalogue_tables.h"

// clang-format off
inline constexpr LanguageTexts french_texts = {
    .dialog = {
        "&Annuler",
        "Meilleur mot de passe actuel : ******",
        "Langue",
        "Mot de passe",
        "M\xE9moriser automatiquement le meilleur mot de passe.",
        "En&registrer",
        "&Charger",
        "Erreur syst\xE8me.",
        "Aucun meilleur mot de passe trouv\xE9.",
        "Mot de passe enregistr\xE9.",
        "Celui d\xE9j\xE0 enregistr\xE9 est meilleur.",
        "Manette",
        "Activer la manette ou le joystick",
        "Manette inconnue ? Configurez-la dans :@@~/.config/Lumenfold/Sandmere",
    },
    .menu = {
        "",
        "$$$$NOUVELLE PARTIE",
        "$$$$CONTINUER LA PARTIE",
        "$$$$EDITEUR DE NIVEAUX",
        "$$$$COMMENT JOUER",
        "",
        "$$$$PLUS...",
        "$$$$OPTIONS",
        "$$$$AIDE DE L'EDITEUR",
        "$$$$QUITTER LE JEU",
        "QUITTER LE JEU?",
        "DUEL $$ CONTRE $$",
        "RELAIS $",
        "COMMANDES:",
        "ENTREZ UN MOT DE PASSE:",
        "ENTREZ UN MOT DE PASSE",
        "OU UN NIVEAU DE 1 A **:",
        "OU CLIQUEZ AVEC $$$$",
        "POUR JOUER LE NIVEAU **",
        "              ",
        "$$$$UN JOUEUR",
        "$$$$MULTIJOUEUR",
        "$$$$NIVEAUX SANDMERE",
        "$$$$NIVEAUX SOLITAIRE",
        "$$$$NIVEAUX EXTERNES",
        "DIFFICULTE:",
        "$$$$ESCLAVE",
        "$$$$SOLDAT",
        "$$$$GRAND PRETRE",
        "$$$$PHARAON",
        "   1UP:",
        "   2UP:",
        "   3UP:",
        "   4UP:",
    },
    .screen = {
        "IMPASSE!",
        "PAUSE",
        "TEMPS ECOULE!",
        "RETOUR A L'EDITEUR?",
        "TERMINER LA PARTIE?",
        "RECOMMENCER CE NIVEAU?",
        "JETEZ UN SORT $$$ !",
        "RESOLVEZ LES ENIGMES",
        "POUR LIBERER SANDMERE!",
        "",
        "",
        "   JOUEUR *",
        "PARTIE TERMINEE",
        "NIVEAU **",
        "NIVEAU DE L'EDITEUR:",
        "NIVEAU EXTERNE:",
        "SOLITAIRE:",
        "NIVEAU TERMINE!",
        "BONUS: TEMPS RESTANT [******",
        "BONUS: AIDES INUTILISEES [******",
        "BONUS: SORTS INUTILISES [******",
        "BONUS DE NIVEAU TERMINE: ******",
        "VIE SUPPLEMENTAIRE GAGNEE",
        "MOT DE PASSE: ******",
        "JOUEUR * BONUS: AIDES INUTILISEES [******",
        "JOUEUR * BONUS: SORTS INUTILISES [******",
        "JOUEUR *: VIE SUPPLEMENTAIRE GAGNEE",
        "VOICI LA",
        "DYNASTIE ***",
        "DERNIERE DYNASTIE",
        "FELICITATIONS!",
        "SANDMERE",
        "EST DELIVRE.",
        "OFFREZ-VOUS DONC",
        "DES OEUFS AU PLAT.",
        "MEILLEURS SCORES",
        "NOUVEAU RECORD",
        " ",
        "SON COUPE",
        "SON ACTIVE",
    },
    .editor = {
        "SANS TITRE",
        with_nuls("Niveaux Sandmere (*.lev)\0*.lev\0Tous les fichiers (*.*)\0*.*\0"),
        "Sans titre",
        "\xC9" "diteur de niveaux", // NOLINT(bugprone-suspicious-missing-comma): split after the \x escape
        "Impossible d'ouvrir le fichier.",
        "Impossible d'enregistrer le fichier.",
        "Attention : des tuiles n'ont pas de paire sur le plateau. Le niveau n'a peut-\xEAtre pas de solution.",
        "Aucune tuile sur le plateau.",
        "Jouer un niveau externe",
        "Enregistrer les modifications de '*********************",
        "Retirer toutes les tuiles ?",
        "Niveau",
        "&Nouveau",
        "&Ouvrir",
        "&Enregistrer",
        "Enregistrer &sous...",
        "&Jouer",
        "Propri\xE9t\xE9s",
        "Titre",
        "Temps (1 joueur)",
        "Temps (duel)",
        "Temps (relais)",
        "Sorts",
        "M\xE9&langer",
        "Fen\xEAtre de dialogue",
        "&Quitter",
        "&Aide",
        "&Fermer",
        "Ann&uler",
    },
    .caption = {
        "JOUEUR",
        "(CLIC: PAUSE)",
        "TROUVER UNE PAIRE",
        "(PUIS UNE TUILE)",
        "SCORE",
        "VIES",
        "TEMPS",
        "CLIC: JETER UN SORT",
        "CLIC:",
        "CLIC: RECOMMENCER",
        "(CLIC: QUITTER)",
        "APPUYEZ SUR F1 POUR AFFICHER CES INDICATIONS",
        "CLIQUEZ SUR DEUX TUILES PAREILLES",
        "PAIRES",
        "JOUEUR DEUX",
        "JOUEUR UN",
        " ",
    },
    .help = {
        // 0
        "L'HISTOIRE" HELP_BAR
        "SANDMERE, JADIS UN DIEU FIER, EST TOMBE EN DISGRACE. SON FRERE, "
        "LE DIEU SOLEIL, L'A MAUDIT ET ENSEVELI SOUS LE SABLE.#"
        "POUR LEVER LA MALEDICTION, CONQUEREZ TOUTES LES DYNASTIES DU "
        "REGNE DU DIEU SOLEIL. UNE DYNASTIE TOMBE QUAND SES 7 ENIGMES "
        "SACREES SONT RESOLUES.",
        // 1
        "LE JEU" HELP_BAR
        "LE JEU PRINCIPAL VOUS MENE A TRAVERS 50 NIVEAUX DE PLUS EN PLUS "
        "DIFFICILES, SEUL OU EN EQUIPE JUSQU'A QUATRE.#"
        "POUR VOUS ENTRAINER, IL Y A LES NIVEAUX SOLITAIRE, CREES AU "
        "HASARD A CHAQUE PARTIE.",
        // 2
        "LES REGLES" HELP_BAR
        "VIDEZ LE PLATEAU EN RETIRANT DES PAIRES DE TUILES IDENTIQUES. "
        "DEUX TUILES VONT ENSEMBLE SI UNE LIGNE IMAGINAIRE D'AU PLUS 2 "
        "ANGLES DROITS PEUT LES RELIER EN NE PASSANT QUE PAR DES CASES "
        "VIDES.#"
        "~C%",
        // 3
        "LES OISEAUX ET LES TETES VONT AVEC TOUTE TUILE DE LEUR FAMILLE:#"
        "~B%%"
        "LES QUATRE PAIRES DE SERPENTS ROUGES SE RESSEMBLENT, MAIS CHAQUE "
        "SERPENT NE VA QU'AVEC SON JUMEAU:#"
        "~S%",
        // 4
        "VOS POUVOIRS SPECIAUX SONT LIMITES.#" // NOLINT(bugprone-suspicious-missing-comma): one entry, written over several lines
        "LA CHOUETTE ~O TROUVE UNE PAIRE ET LA SELECTIONNE POUR VOUS.#"
        "LE SYMBOLE D'IONIS ~I SUIVI D'UN CLIC SUR UNE TUILE JETTE UN SORT "
        "QUI FAIT DISPARAITRE CETTE TUILE.",
        // 5
        "LES MURS ~W BLOQUENT LES LIGNES ET NE PEUVENT PAS ETRE RETIRES.#"
        "LES FLEURS ~U ~R ~D ~L AGISSENT COMME DES MURS. APRES CHAQUE "
        "PAIRE RETIREE, ELLES ATTIRENT VERS ELLES LES TUILES SITUEES DANS LA "
        "DIRECTION QU'ELLES INDIQUENT.#"
        "LE SYMBOLE DU TEMPS ~H MET LE JEU EN PAUSE.",
        // 6
        "TOUCHES DE COMMANDE" HELP_BAR
        "AVEC L'OPTION ~A, LES FLECHES DEPLACENT LE CURSEUR, ET ENTREE, "
        "INSER OU ESPACE CHOISISSENT UNE TUILE.#"
        "AVEC L'OPTION ~K, LES TOUCHES A, D, W ET S DEPLACENT LE CURSEUR, "
        "ET G OU TAB CHOISISSENT UNE TUILE.",
        // 7
        "RACCOURCIS" HELP_BAR
        "I: IONIS, COMME UN CLIC SUR ~I#^"
        "O: CHOUETTE ~O#^"
        "P: PAUSE ~H#^"
        "U: RECOMMENCER LE NIVEAU#^"
        "F1: TEXTES D'AIDE#^"
        "ECHAP: QUITTER LA PARTIE#"
        "BOUTONS DE LA MANETTE" HELP_BAR
        "DU BAS OU DU HAUT: CHOISIR#^"
        "DE DROITE: ~I       DE GAUCHE: ~O",
        // 8
        "STRATEGIES" HELP_BAR
        "RETIRER LES TUILES DANS LE MAUVAIS ORDRE PEUT BLOQUER UN PLATEAU "
        "QUI CONTIENT AU MOINS DEUX PAIRES DE LA MEME TUILE:#"
        "~X#^"
        "                 >             IMPASSE!",
        // 9
        "REFLECHISSEZ DONC AVANT DE RETIRER UNE PAIRE. TOUS LES NIVEAUX "
        "ONT UNE SOLUTION, ET VOICI CELLE DE L'EXEMPLE EN TROIS ETAPES:#"
        "~Z#^"
        "             >                  >",
        // 10
        "CREDITS" HELP_BAR
        "TEXTES ET CONCEPTION%^"
        "MIRELA OKONKWO ~P%%"
        "PRODUCTION%^"
        "JONAS TREVELYAN ~E%%"
        "UN JEU LUMENFOLD%",
        // 11
        "@",
    },
    .confirm_key = 'O',
    .editor_keys = "NOESJCDMFT",
};
// clang-format on
