#pragma once

#include <cstring>

#include <sys/mman.h>
#include <unistd.h>

#include <QString>

// A text of which only a beginning can be read: the pages past it are mapped without access,
// so that a look at any character past it ends the test. The beginning fills whole pages (its
// bytes a multiple of the page size); valido() tells whether the text could be made.
class TextoCercado
{
public:
    TextoCercado(const QString &legivel, int tamanho)
        : m_legiveis(size_t(legivel.size()) * sizeof(QChar))
        , m_bytes(size_t(tamanho) * sizeof(QChar))
        , m_tamanho(tamanho)
    {
        m_area
            = ::mmap(nullptr, m_bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (m_area == MAP_FAILED || m_legiveis % size_t(::sysconf(_SC_PAGESIZE)) != 0
            || m_legiveis >= m_bytes) {
            m_area = MAP_FAILED;
            return;
        }
        std::memcpy(m_area, legivel.constData(), m_legiveis);
        if (::mprotect(static_cast<char *>(m_area) + m_legiveis, m_bytes - m_legiveis, PROT_NONE)
            != 0)
            m_area = MAP_FAILED;
    }
    ~TextoCercado()
    {
        if (m_area != MAP_FAILED)
            ::munmap(m_area, m_bytes);
    }
    Q_DISABLE_COPY(TextoCercado)

    bool valido() const { return m_area != MAP_FAILED; }
    // The whole text, without a copy: no character is read until someone reads it.
    QString texto() const
    {
        return QString::fromRawData(static_cast<const QChar *>(m_area), m_tamanho);
    }

private:
    size_t m_legiveis;
    size_t m_bytes;
    int m_tamanho;
    void *m_area = MAP_FAILED;
};
