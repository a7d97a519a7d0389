#pragma once

#include "comum/cargaemturnos.h"
#include "widgets/lugarlista.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

class QLineEdit;
class QListWidget;

// A register's list (a list under its filter) filled over turns of the event loop, a block a
// turn at most: 50,000 routes laid in one call held the loop 814 ms. The store is read in a
// step of its own; each row is hidden as it comes when the filter typed does not hold it. The
// operator's place (LugarLista) taken before a load is put back when it ends, and stays the
// one to put back over a load started before the last ended, unless the operator chose an
// entry meanwhile.
class CargaListaCadastro : public QObject
{
    Q_OBJECT

public:
    // A row: its text and its record's id (the row's Qt::UserRole data).
    struct Linha
    {
        QString texto;
        QVariant id;
    };

    CargaListaCadastro(QListWidget *lista, const QLineEdit *filtro, QObject *parent);

    // Empties the list now and fills it with a row for each record 'ler' gives, skipping the
    // first 'cabecalho' (a row of column names).
    // 'ler' returns a list of them (a QList or a QVector).
    template <typename Registro, typename Ler>
    void carregar(Ler ler, std::function<Linha(const Registro &)> linha, int cabecalho = 0);
    // Empties the list now, dropping a load under way.
    void limpar();
    // Lays in what is left of the load now: for an action on the whole list (select-all).
    void concluir() { m_turnos->concluir(); }
    bool emAndamento() const { return m_turnos->emAndamento(); }

private:
    void iniciar(CargaEmTurnos::Passo ler, std::function<int()> quantidade,
                 std::function<Linha(int)> linha);
    void acrescentar(const Linha &linha);

    QListWidget *m_lista;
    const QLineEdit *m_filtro;
    CargaEmTurnos *m_turnos;
    std::optional<LugarLista> m_lugar;
};

template <typename Registro, typename Ler>
void CargaListaCadastro::carregar(Ler ler, std::function<Linha(const Registro &)> linha,
                                  int cabecalho)
{
    auto registros = std::make_shared<std::decay_t<decltype(ler())>>();
    iniciar(
        [registros, ler = std::move(ler)] {
            *registros = ler();
            return true;
        },
        [registros, cabecalho] { return qMax(0, registros->size() - cabecalho); },
        [registros, cabecalho, linha = std::move(linha)](int i) {
            return linha(registros->at(i + cabecalho));
        });
}
