#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstring>
#include <type_traits>

// One value handed to the block writer, with the id it travels under. The format letter
// chosen by the caller decides how many of its bytes go out; the value only carries them.
struct valorParametro
{
    enum class Tipo : uint8_t { Vazio, Inteiro, Real, Texto, Bytes };

    Tipo tipo = Tipo::Vazio;
    uint8_t id = 0;
    uint64_t inteiro = 0;
    double real = 0.0;
    QByteArray texto;               // Latin-1, cut at its first zero
    const uint8_t *bytes = nullptr; // 'x': not owned, must outlive the write
    uint32_t tamanho = 0;

    valorParametro() = default;

    // '0': a placeholder that only writes its id and a zero length.
    static valorParametro vazio(uint8_t id)
    {
        valorParametro v;
        v.id = id;
        return v;
    }

    template <typename T, std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>, int> = 0>
    valorParametro(T valor, uint8_t idParametro)
        : tipo(Tipo::Inteiro)
        , id(idParametro)
        , inteiro(static_cast<uint64_t>(valor))
    {}

    valorParametro(double valor, uint8_t idParametro)
        : tipo(Tipo::Real)
        , id(idParametro)
        , real(valor)
    {}

    valorParametro(const QString &valor, uint8_t idParametro)
        : tipo(Tipo::Texto)
        , id(idParametro)
        , texto(cortarNoZero(valor.toLatin1()))
    {}

    valorParametro(const char *valor, uint8_t idParametro)
        : tipo(Tipo::Texto)
        , id(idParametro)
        , texto(valor ? QByteArray(valor) : QByteArray())
    {}

    valorParametro(const QByteArray &valor, uint8_t idParametro)
        : tipo(Tipo::Texto)
        , id(idParametro)
        , texto(cortarNoZero(valor))
    {}

    // 'x': a byte range sent as it is.
    valorParametro(const void *endereco, uint8_t idParametro, uint32_t quantidade)
        : tipo(Tipo::Bytes)
        , id(idParametro)
        , bytes(static_cast<const uint8_t *>(endereco))
        , tamanho(endereco ? quantidade : 0)
    {}

private:
    static QByteArray cortarNoZero(const QByteArray &a)
    {
        const int zero = a.indexOf('\0');
        return zero < 0 ? a : a.left(zero);
    }
};
