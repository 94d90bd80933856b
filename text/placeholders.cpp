// Finding the placeholders of a text and writing numbers into them.
#include "catalogue.h"

int32_t placeholder_index(const char *text)
{
    for (int32_t i = 0; i <= 48 && text[i]; ++i)
        if (text[i] == '*' || text[i] == '$')
            return i;
    return 0;
}

int32_t lone_star_index(const char *text)
{
    if (!text[0])
        return 0;
    for (int32_t i = 1; text[i]; ++i)
        if (text[i] == '*' && text[i - 1] != '*' && text[i + 1] != '*')
            return i;
    return 0;
}

int32_t double_star_index(const char *text)
{
    for (int32_t i = 0; text[i]; ++i)
        if (text[i] == '*' && text[i + 1] == '*')
            return i;
    return 0;
}

// "@@" becomes CR LF for a dialog's static text.  An `@` at the very end
// only becomes CR: the NUL after it stays.
void crlf_at_signs(char *text)
{
    for (int i = 0; text[i]; ++i) {
        if (text[i] != '@')
            continue;
        text[i] = '\r';
        if (text[i + 1])
            text[++i] = '\n';
    }
}

void write_level_number(char *field, int n)
{
    if (n < 0)
        n = 0;
    if (n > 99)
        n = 99;
    if (n < 10) {
        field[0] = char('0' + n);
        field[1] = '@';
    } else {
        field[0] = char('0' + n / 10);
        field[1] = char('0' + n % 10);
    }
}

// Numbers without a numeral (the last dynasty has its own title) leave the
// field invisible.
void write_roman(char *field, int n)
{
    static const char numerals[8][4] = {"@@@", "I@@", "II@", "III", "IV@", "V@@", "VI@", "VII"};
    const char *s = numerals[n >= 1 && n <= 7 ? n : 0];
    for (int i = 0; i < 3; ++i)
        field[i] = s[i];
}
