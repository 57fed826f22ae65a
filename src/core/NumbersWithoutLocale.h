#pragma once

#include <clocale>
#include <locale.h>

// While it lives, the C library formats numbers on this thread in the C locale ("12.5"), whatever
// the user's locale is: a library that writes a file format through printf (libxlsxwriter) must
// not write "12,5" there. Other threads keep their locale.
class NumbersWithoutLocale {
public:
    NumbersWithoutLocale()
        : m_plain(::newlocale(LC_NUMERIC_MASK, "C", ::duplocale(LC_GLOBAL_LOCALE)))
        , m_previous(m_plain ? ::uselocale(m_plain) : nullptr)
    {
    }
    ~NumbersWithoutLocale()
    {
        if (!m_plain)
            return;
        ::uselocale(m_previous);
        ::freelocale(m_plain);
    }
    NumbersWithoutLocale(const NumbersWithoutLocale&) = delete;
    NumbersWithoutLocale& operator=(const NumbersWithoutLocale&) = delete;

private:
    locale_t m_plain;
    locale_t m_previous;
};
