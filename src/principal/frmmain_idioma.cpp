/*
 * Compares the language and time zone the session runs with, held in m_conf, with those in the
 * user configuration, and asks the operator to restart when either differs. Accepting copies the
 * configuration into the session, emits signalWriteSettings and leaves the event loop with the
 * restart code. Refusing with origin 'm' empties both settings on the two sides and announces it;
 * any other origin applies the configuration without a restart.
 */
#include "principal/frmmain.h"

#include "principal/lacoreinicio.h"
#include "sessao/cliconf.h"
#include "sessao/userconfigs.h"
#include "widgets/caixaespontanea.h"

#include <QCoreApplication>

namespace {

// The language text of the user configuration: empty when it follows the system.
QString idiomaConfiguracao(const stIdioma &idioma)
{
    return idioma.segueSistema() ? QString() : idioma.getLocale();
}

// An empty id stands for the system's zone.
QTimeZone fusoConfiguracao(const QString &id)
{
    return id.isEmpty() ? QTimeZone::systemTimeZone() : QTimeZone(id.toLatin1());
}

} // namespace

void frmMain::aplicarConfiguracaoUsuario()
{
    const UserConfigs &config = UserConfigs::instancia();
    m_conf->setIdioma(idiomaConfiguracao(config.getIdioma()));
    m_conf->setTimeZone(fusoConfiguracao(config.getTimeZone()));
}

void frmMain::slotExibirEscolhaReiniciarVeltoIdioma(char origem)
{
    UserConfigs &config = UserConfigs::instancia();
    const QString idiomaSessao = m_conf->getIdioma();
    const QString localeConfig = config.getIdioma().getLocale();
    // An empty session language and a configured "default" count as equal though the texts differ;
    // an empty one against "pt_BR" is a change.
    const bool idiomaMudou
        = idiomaSessao != localeConfig
          && (!idiomaSessao.isEmpty() || localeConfig != QLatin1String("default"));
    const QString fusoSessao = QString::fromLatin1(m_conf->getTimeZone().id());
    // The session holds a real zone id even when the configuration is empty, so that pair is no
    // change while the session's zone is the system's.
    const bool fusoMudou = fusoSessao != config.getTimeZone()
                           && (m_conf->getTimeZone() != QTimeZone::systemTimeZone()
                               || !config.getTimeZone().isEmpty());

    if (!idiomaMudou && !fusoMudou) {
        aplicarConfiguracaoUsuario();
        return;
    }

    QString mudanca;
    if (idiomaMudou && fusoMudou)
        mudanca = tr("idioma e fuso horário");
    else if (idiomaMudou)
        mudanca = tr("idioma");
    else
        mudanca = tr("fuso horário");

    QString texto
        = origem == 'c'
              ? tr("Para aplicar as configurações de %0 é necessário reinicializar o sistema.")
              : tr(
                  "Identificamos que seu usuário já possui uma configuração de %0, para aplicá-la será "
                  "necessário reinicializar o sistema.");
    texto.replace(QLatin1String("%0"), mudanca);
    texto += QStringLiteral("\r\n") + tr("Gostaria de reinicializar agora?");

    // Asked also by the login's user settings, whatever window the operator is in.
    if (caixaEspontanea::perguntar(windowTitle(), texto, tr("&Sim"), tr("&Não"))) {
        // The session takes the new values before the signal, so a slot that runs directly finds
        // them in m_conf.
        aplicarConfiguracaoUsuario();
        emit signalWriteSettings();
        QCoreApplication::exit(LacoReinicio::CODIGO_REINICIAR);
        return;
    }
    if (origem == 'm') {
        config.setIdioma(stIdioma(1, QString(), QString()));
        config.setTimeZone(QString());
        m_conf->setIdioma(QString());
        m_conf->setTimeZone(QTimeZone::systemTimeZone());
        emit signalEnviarUserConfigs();
        return;
    }
    aplicarConfiguracaoUsuario();
}
