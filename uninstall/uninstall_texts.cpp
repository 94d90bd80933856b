// The uninstaller's texts in the game's four languages, in the order of the
// game's language setting.
#include <cstring>
#include "uninstall.h"

Uninstall un;

namespace {

// "@@" stands for a line break, as in the game's own texts.
constexpr const char *question_src[UNINSTALL_LANGUAGES] = {
    "Are you sure you want to remove@@Sandmere from this computer?",
    "¿Seguro que quieres eliminar@@Sandmere de este ordenador?",
    "Möchtest du Sandmere wirklich@@von diesem Computer entfernen?",
    "Voulez-vous vraiment supprimer@@Sandmere de cet ordinateur ?",
};

// The address is the project's own placeholder page (the reserved .example
// domain): no outside site is named until the project has one.
constexpr const char *goodbye_src[UNINSTALL_LANGUAGES] = {
    "Sandmere has been removed.@@Thank you for playing.@@@@Visit us at https://sandmere.example/",
    "Sandmere se ha eliminado.@@Gracias por jugar.@@@@Visítanos en https://sandmere.example/",
    "Sandmere wurde entfernt.@@Danke fürs Spielen.@@@@Besuch uns auf https://sandmere.example/",
    "Sandmere a été supprimé.@@Merci d'avoir joué.@@@@Rendez-nous visite sur https://sandmere.example/",
};

constexpr size_t TEXT_MAX = 160;
char question_buf[UNINSTALL_LANGUAGES][TEXT_MAX];
char goodbye_buf[UNINSTALL_LANGUAGES][TEXT_MAX];

// Each "@@" becomes one line break.
void convert(const char *src, char *out)
{
    size_t n = 0;
    for (size_t i = 0; src[i] && n + 1 < TEXT_MAX; ++i) {
        if (src[i] == '@' && src[i + 1] == '@') {
            out[n++] = '\n';
            ++i;
        } else {
            out[n++] = src[i];
        }
    }
    out[n] = '\0';
}

} // namespace

void uninstall_texts_init()
{
    static const UninstallTexts fixed[UNINSTALL_LANGUAGES] = {
        {"Uninstall Sandmere", nullptr, nullptr, "Yes", "No", "yY", "Uninstall"},
        {"Desinstalar Sandmere", nullptr, nullptr, "Sí", "No", "sSyY", "Desinstalar"},
        {"Sandmere deinstallieren", nullptr, nullptr, "Ja", "Nein", "jJyY", "Deinstallieren"},
        {"Désinstaller Sandmere", nullptr, nullptr, "Oui", "Non", "oOyY", "Désinstaller"},
    };
    for (int i = 0; i < UNINSTALL_LANGUAGES; ++i) {
        un.texts[i] = fixed[i];
        convert(question_src[i], question_buf[i]);
        convert(goodbye_src[i], goodbye_buf[i]);
        un.texts[i].question = question_buf[i];
        un.texts[i].goodbye = goodbye_buf[i];
    }
}

const UninstallTexts &uninstall_text()
{
    int l = un.language >= 0 && un.language < UNINSTALL_LANGUAGES ? un.language : 0;
    return un.texts[l];
}
