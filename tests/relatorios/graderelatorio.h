#pragma once

#include "comum/comando.h"
#include "monitor/gradeloopback.h"
#include "relatorios/roteirodialogos.h"

#include <QAction>
#include <QDialog>

// A grid on a loopback main connection, with report definitions in its store: a report opened
// from a menu action goes through the dialog and, once accepted, out on the wire.
class GradeRelatorio : protected GradeLoopback
{
protected:
    void definir(uint32_t reloid, const QString &parametros, uint8_t reltipo = 1,
                 uint16_t relcomando = 0)
    {
        m_conf->insRelatorio(reloid, nome(reloid), parametros, QStringLiteral("rel.png"), reltipo,
                             0, relcomando, QString(), 0);
    }

    static QString nome(uint32_t reloid) { return QStringLiteral("Relatório %1").arg(reloid); }

    void abrir(uint32_t reloid, uint32_t veioid = 0)
    {
        QAction acao;
        acao.setData(QString::number(reloid));
        m_grade->montarJanRelatorio(&acao, veioid);
    }

    // Accepts the next dialog of the report after acting on it.
    static RoteiroDialogos::Acao aceitar(std::function<void(QDialog *)> antes = {})
    {
        return [antes](QWidget *janela) {
            auto *dialogo = static_cast<QDialog *>(janela);
            if (antes)
                antes(dialogo);
            dialogo->accept();
        };
    }

    static RoteiroDialogos::Acao cancelar()
    {
        return [](QWidget *janela) { static_cast<QDialog *>(janela)->reject(); };
    }

    // The attach request the grid's report sent, then the report request it sends on the
    // connection handed back.
    PacoteEnviado relatorioEnviado()
    {
        const PacoteEnviado anexar = pacotes(1).value(0);
        if (anexar.tipo != 'R' || anexar.codigo != Comando::Report)
            return {};
        m_grade->reportOk(anexar.ticket, m_cliente);
        return pacotes(1).value(0);
    }

    // The report's own values in a report request: after the id, the vehicle and the format,
    // before the four values every request ends with.
    static QStringList valores(const PacoteEnviado &p)
    {
        QStringList v;
        for (int i = 3; i < p.parametros.size() - 4; ++i)
            v.append(QString::fromLatin1(p.parametros.at(i)));
        return v;
    }
};
