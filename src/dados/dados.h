#pragma once

#include "dados/dadosatuador.h"
#include "dados/dadoscliente.h"
#include "dados/dadosevento.h"
#include "dados/dadoslayoutkb70.h"
#include "dados/dadoslogin.h"
#include "dados/dadosmacrokb70.h"
#include "dados/dadosocorrencia.h"
#include "dados/dadosrelatorioposicoes.h"
#include "dados/dadossequenciamacrokb70.h"
#include "dados/dadosveiculo.h"
#include "dados/dadosveiculo_posicao.h"

#include "comum/stentradalista.h"
#include "comum/stentradaveiculo.h"
#include "comum/stidioma.h"
#include "comum/stjustificativa.h"
#include "comum/stveiculokml.h"
#include "comum/stveiculolista.h"
#include "dados/dadosareacircular.h"
#include "dados/dadosareaqzt.h"
#include "dados/dadospontoreferencia.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <QVarLengthArray>
#include <QVariant>
#include <QVector>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

class ComandoSqlite;
class ConversorDataHora;
class QSqlQuery;

// The session's SQL store: an SQLite database that lives only in memory, on a connection of
// its own. Operations never throw and return no status: every failure is appended to an
// error text that the caller takes with getErro() after each call.
class dados : public QObject
{
    Q_OBJECT

public:
    explicit dados(const ConversorDataHora *dono, QObject *parent = nullptr);
    ~dados() override;

    dados(const dados &) = delete;
    dados &operator=(const dados &) = delete;

    // --- store object, connection and transactions
    QString getErro();
    QString getNomeBase() const;
    // Each store has a connection of its own, removed with the store.
    QString getNomeConexao() const;
    void openSqliteTransaction();
    void commitSqliteTransaction();
    // Discards the open transaction: a bulk load that could not finish leaves nothing half done.
    void rollbackSqliteTransaction();
    void apagarTabela(const QString &tabela);
    void limparTabela(const QString &tabela);
    void removerTabelas();

    // --- schema
    void criarIndices();

    // --- clients and vehicles
    void insCliente(const dadosCliente &cliente);
    void insVeiculo(const dadosVeiculo &veiculo);
    void remVeiculo(uint32_t veioid);
    void remTodosVeiculos();
    void remCliente(uint32_t clioid);
    void atuCorIcone(uint8_t cor, uint32_t veioid);

    // --- last positions
    void insVeiculo_posicao(const dadosVeiculo_posicao &posicao);
    // The position as the store keeps it, which is what getVeiculo_posicao() gives back once
    // it is written: the odometer in units with one decimal, a probe without a reading as an
    // empty text, a value that is not a number as 0.
    static dadosVeiculo_posicao comoGuardada(dadosVeiculo_posicao posicao);
    void insVeiculo_posicao_carga_inicial(const QList<dadosVeiculo_posicao> &posicoes);

    // --- time zones and KB70 layouts
    void insTimezonesSuportados();
    void insLayoutKb70(uint32_t lttdoid, const QString &lttdnome, uint8_t lttdtravado);

    // --- on-board configuration, logins and drivers
    // KRV410 embedded actions, their layouts and the links between them
    void insAcaoEmbarcadaKRV410(uint32_t lamlaemoid, uint32_t aemoid, const QString &aemnome,
                                uint16_t aemtempo, const QString &aemcondicao,
                                const QString &aemacao);
    void insLayoutAcaoEmbarcadaKRV410(uint32_t laemoid, const QString &laemnome);
    void excluirLayoutAcaoEmbarcadaKRV410(uint32_t laemoid);
    void limparAcaoEmbarcadaKRV410();
    void limparLayoutAcaoEmbarcadaKRV410();
    void limparLayoutAcaoKRV410();
    QList<QStringList> getAcaoEmbarcadaKRV410();
    QStringList getAcaoEmbarcadaKRV410(uint32_t aemoid);
    QList<QStringList> getLayoutAcaoEmbarcadaKRV410();
    QList<QStringList> getLayoutAcaoEmbarcadaDetalheKRV410(uint32_t laemoid);

    // PWX7 macro layouts. The writes return whether they succeeded and, like every other
    // operation, also leave their failure in the error text.
    bool inserirLayoutMacroPWX7(int32_t ltmsoid, const QString &ltmsnome,
                                const QString &ltmloglogin);
    bool inserirDetalheMacroPWX7(int32_t ltmdltmsoid, int32_t ltmdnr_tecla, int32_t ltmdnr_macro,
                                 const QString &ltmdtexto);
    bool apagarLayoutMacroPWX7();
    bool apagarDetalheMacroPWX7(int32_t ltmdltmsoid);
    // Replace the layouts, or the keys of the layout an answer describes, from the answer's
    // parallel lists, walked to the shortest one. An empty detail answer changes nothing.
    bool carregarLayoutsMacroPWX7(const QList<uint32_t> &ltmsoid, const QStringList &ltmsnome,
                                  const QStringList &ltmloglogin);
    bool carregarDetalheMacroPWX7(const QStringList &ltmdltmsoid, const QStringList &ltmdnr_tecla,
                                  const QStringList &ltmdnr_macro, const QStringList &ltmdtexto);
    QList<QStringList> getLayoutMacroPWX7();
    QList<QStringList> getDetalheMacroPWX7(int32_t idLayout);

    // driving-time macro types
    void insTipoTempoDirecao(const QString &tmttoid, const QString &tmttdescricao);
    QList<QStringList> getTiposTempoDirecao();

    // KB70 macros, their fields, macro sequences and the current layout's macros
    void insMacroKb70(uint32_t mttdoid, const QString &mttdnome, const QString &mttdconteudo,
                      const QString &mttdmacro, uint8_t mttdinicial, int32_t mttdtmttoid,
                      int32_t mttdsqmoid);
    void insMacroKb70Campo(uint32_t dttdmttdoid, uint16_t dttdtipo, uint8_t dttdfuncao,
                           uint16_t dttdcoluna, uint8_t dttdobrigatorio);
    void remMacroKb70Campos(uint32_t dttdmttdoid);
    void limparMacroKb70();
    QList<QStringList> getMacroKb70();
    dadosMacroKb70 getMacroKb70(uint32_t mttdoid);
    dadosMacroKb70 getMacroKb70Inicial();
    int32_t getTipoMacroKb70(int32_t mttdoid);
    void insSequenciaMacroKb70(uint32_t sqmoid, const QString &sqmnome);
    void limparSequenciaMacroKb70();
    QList<dadosSequenciaMacroKb70> getSequenciaMacroKb70();
    QString getSeqnomeBySqmoid(int32_t sqmoid);
    void insMacroKb70Atual(uint32_t mttdaoid, const QString &mttdanome);
    // Writes the name only when the macro is found.
    bool getMacroKb70Atual(uint32_t mttdaoid, QString &mttdanome);

    // KB70 keyboard layouts and their button entries
    void insLayoutKb70Menu(uint32_t lttmlttdoid, uint32_t lttmmttdoid, const QString &lttmnome,
                           uint8_t lttmpos, uint32_t lttmmttdoidprox, uint16_t atalho, uint8_t tipo,
                           uint32_t prox_default, uint8_t enviar);
    void remLayoutKb70Menus(uint32_t lttmlttdoid);
    bool remLayoutKb70MacroMenu(uint32_t lttmlttdoid, uint32_t lttmmttdoid, int32_t lttmpos,
                                uint32_t mttdoidPrincipal);
    void limparLayoutKb70();
    QList<QStringList> getLayoutKb70();
    dadosLayoutKb70 getLayoutKb70(uint32_t lttdoid);
    dadosLayoutKb70Menu getLayoutKb70Menu(uint32_t lttmlttdoid, uint32_t lttmmttdoid,
                                          uint8_t lttmpos);

    // operator logins, their vehicle links and the managing company's vehicles
    void insLogin(const dadosLogin &login);
    void atuLogin(uint32_t logoid, const QString &lognome, const QString &logemail,
                  const QString &logsenha, uint64_t logpermissao_visualizacao,
                  uint64_t logpermissao_comando, uint64_t logpermissao_especial);
    void remLogin(uint32_t logoid);
    void limparLogins();
    QList<QStringList> getLogins();
    dadosLogin getLogin(uint32_t logoid);
    void insLogin_veiculo(uint32_t logvlogoid, uint32_t logvveioid);
    void remLogin_veiculo(uint32_t logvlogoid);
    void limparLogin_veiculo();
    QStringList getLogin_veiculo(uint32_t logvlogoid);
    void insVeiculoGerenciadora(uint32_t veigoid, const QString &veigplaca,
                                const QString &veigclinome);
    void limparVeiculoGerenciadora();
    QList<QStringList> getLoginVeiculosFora(uint32_t logoid);
    QList<QStringList> getLoginVeiculosDentro(uint32_t logoid);

    // drivers, branches and driver groups
    void insMotorista(uint32_t motoid, const QString &motonome, const QString &mototp_cnh,
                      const QString &motodt_admissao, const QString &mototp_moto,
                      const QString &mototp_tipo, const QString &filinome, uint32_t motoclioid,
                      uint32_t motologin, uint32_t motogenerico, const QString &motodt_invalidacao,
                      const QString &mototp_doc, const QString &moto_doc);
    // The driver-list answer: thirteen texts a row, in insMotorista's order. The table is
    // replaced inside one transaction; on a failure it keeps the drivers it had.
    void carregarMotoristas(const QList<QStringList> &linhas);
    void deletarMotoristas();
    void limparMotoristas();
    void apagaMotorista(uint32_t motoid);
    // Another driver of the branch's client holding this document or (when it is not 0) this
    // terminal login: [name, "LOGIN"?, "DOCUMENTO"?], or empty when none. A failed query
    // sets *ok to false, so that the caller refuses the save instead of taking it for no clash.
    QStringList validaMotorista(const QString &moto_doc, const QString &mototp_doc,
                                uint32_t motologin, uint32_t motoid, uint32_t filioid,
                                bool *ok = nullptr);
    QList<QStringList> getMotoristas(bool somenteValidos);
    QList<QStringList> getMotoristasLoginCache();
    QString getNomeMotorista(int32_t motoid);
    QString getNomeMotoristaBylogin(int32_t motologin, int32_t veioid);
    void insFilial(uint32_t filioid, const QString &filinome, uint32_t filiclioid);
    void limparFiliais();
    QList<QStringList> getFiliais(int32_t motoid);
    void insGrupoMotorista(uint32_t mogroid, const QString &mogrnome, uint32_t mogrclioid,
                           uint32_t mogrexcluido);
    void limparGrupoMotorista();
    QList<QStringList> getGrupoMotorista();
    // The same groups in the same order, each its id and name alone.
    QVector<stEntradaLista> getEntradasGruposMotorista();
    // The same groups a part at a time, in the rows' own order: at most 'quantidade' after the
    // row 'depoisDe' (0 before the first part), which is moved to the last one read.
    QVector<stEntradaLista> getEntradasGruposMotorista(qint64 &depoisDe, int quantidade);
    QList<QStringList> getGrupoMotoristaFilioid(uint32_t filioid);
    QList<QStringList> getGrupoMotoristaClioid(uint32_t mogrclioid);
    QString getNomeGrupoMotorista(int32_t mogroid, int32_t comExcluidos);
    uint32_t getClienteGrupoMotorista(uint32_t mogroid);

    // --- live-data reads, rules and occurrences
    // Position report: the rows of the one report loaded, header first when read.
    void insRelatorioPosicoes(const dadosRelatorioPosicoes &posicao);
    void limparRelatorioPosicoes();
    QList<QStringList> getRelatorioPosicoes();
    // The report's rows from row `inicio` (counted from 0 in the order they were stored), at
    // most `quantidade`, without the titles: a long report read a part at a time.
    QList<QStringList> getRelatorioPosicoes(int inicio, int quantidade);
    int contarRelatorioPosicoes();
    // The 19 column titles, translated: the first row of getRelatorioPosicoes().
    static QStringList cabecalhoRelatorioPosicoes();

    // Contracted-service items: one row per vehicle, item and alert group.
    bool insObrigacaoFinanceira(uint32_t veioid, uint32_t obroid, uint32_t atgoid,
                                uint8_t obagpermitido);
    QList<QStringList> getVeiculosObrigacaoFinanceira(int32_t obroid);
    // A managing company narrows nothing: the store only holds the session's own vehicles.
    QList<QStringList> getVeiculosObrigacaoFinanceira(uint32_t obroid, uint32_t gerenciadora,
                                                      uint32_t clioid);
    bool getPermObrigacaoFinanceira(uint32_t veioid, uint32_t atgoid);
    bool isVeiculoObrigacaoFinanceira(uint32_t veioid, uint32_t obroid);

    // Clients, vehicles and last positions read back.
    dadosCliente getCliente(uint32_t clioid);
    QList<dadosCliente> getClientes();
    QList<QStringList> cadClientes();
    dadosVeiculo getVeiculo(uint32_t veioid);
    dadosVeiculo_posicao getVeiculo_posicao(uint32_t veioid);
    QStringList getVeiculosCliente(uint32_t clioid);
    QList<uint32_t> getTodosVeiculos();
    bool isVeiculoVideovigilancia(uint32_t veioid);
    QString getPlacaVeiculo(uint32_t veioid);
    // The stored plates of the vehicles named, by id, in one reading.
    QHash<uint32_t, QString> getPlacasVeiculos(const QList<uint32_t> &veioids);
    QList<QStringList> getVeiculosProximos();
    // The ids come joined by commas, as the server sends them; any other text lists nothing.
    QList<QStringList> getVeiculosPanicoTeste(const QString &veioids);

    // Vehicle lists, by contracted service and by the devices they carry.
    QList<dadosVeiculo> getVeiculos();
    QList<dadosVeiculo> getVeiculosPorObrigacao(uint32_t obroid);
    // The same vehicles in the same order (those of the contracted service, or all by plate
    // when 0), each as a choice window's list shows it: twelve columns a row, not 47.
    QVector<stVeiculoLista> getVeiculosLista(uint32_t obroid);
    // The Google Earth feed's vehicles with their last positions, by id: at most 'quantos' of
    // those past the id 'depoisDe', so that the fleet is read a piece at a time.
    QVector<stVeiculoKml> getVeiculosKml(qint64 depoisDe, int quantos);
    // At most `quantidade` of the same vehicles, those with an id past `depoisDe`, by id: a
    // part of the list for a window that lays it in over turns, with the fields 'campos' asks.
    QVector<stVeiculoLista> getVeiculosLista(uint32_t obroid, uint32_t depoisDe, int quantidade,
                                             CamposVeiculoLista campos = CamposVeiculoLista::Todos);
    // Each stored position's ignition, by vehicle: one read for a whole list's filter.
    QHash<uint32_t, uint8_t> getIgnicoesVeiculos();
    QList<dadosVeiculo> getVeiculosKb70();
    QList<dadosVeiculo> getVeiculosTrakon();
    // The vehicles of the equipment models named (all when none), by plate, each as a box of
    // vehicles shows it: four columns a row, not the record's 47.
    QVector<stEntradaVeiculo> getEntradasVeiculos(const QVector<uint8_t> &modelos);
    // The vehicles that carry the terminal, as getVeiculosKB60, getVeiculosVLQR,
    // getVeiculosPWX7 and getVeiculosLayoutAvl list them, as a box of vehicles shows them.
    QVector<stEntradaVeiculo> getEntradasVeiculosTerminal(TerminalLayout terminal);
    QList<dadosVeiculo> getVeiculosKB60();
    QList<QStringList> getVeiculosVLQR();
    QList<QStringList> getVeiculosPWX7();
    QList<QStringList> getVeiculosLayoutAvl();

    // Device classes: does the store hold at least one vehicle of the line?
    bool isKRV();
    bool isKRV410();
    bool isKRV360();
    bool isKRV520();
    bool isPNQCarga();
    bool isHZL745();
    bool isDLXGSM();
    bool isMotos();
    bool isQuirandela();
    bool isQvCAN();
    bool isBramolixLight();
    bool isKorvanCaminhoneiro();
    bool temTecladoPWX7();

    // Actuator catalogue; group 0 lists every group.
    void insAtuador(const dadosAtuador &atuador);
    QList<QStringList> getAtuadores(uint8_t grupo, uint8_t tpEquipamento);
    dadosAtuador getAtuador(uint16_t atuoid);

    // Alert rules and their vehicle links.
    void insEvento(const dadosEvento &evento);
    void insEvento_veiculo(uint32_t eveoid, uint32_t veioid);
    void remEvento(uint32_t eveoid);
    void remEventoTodos();
    void remEvento_veiculo(uint32_t eveoid);
    void remEvento_veiculo_Todos();
    QList<QStringList> getEventos(int tpEquipamento);
    QList<QStringList> getEventoVeiculosFora(uint32_t eveoid, uint8_t tpEquipamento);
    QList<QStringList> getEventoVeiculosDentro(uint32_t eveoid, uint8_t tpEquipamento);
    dadosEvento getEvento(uint32_t eveoid);
    QStringList getEvento_veiculo(uint32_t eveoid);

    // Occurrences. The mode letters are the server's: 'V' views and 'C' concludes every
    // occurrence up to the id, any other letter the one occurrence.
    void insOcorrencia(const dadosOcorrencia &ocorrencia);
    bool isOcorrenciaVisualizada(const QString &eventoConf);
    void remOcorrenciaVeiculo(uint32_t veioid);
    void remOcorrencia(uint64_t ocooid, const QString &eventoConf, char modo);
    void remOcorrencia(uint64_t ocooid, uint64_t eveoid, char modo);
    void remOcorrenciasComandoExpirado(const dadosOcorrencia &ocorrencia);
    void limparOcorrencias();
    void atuOcorrencia(uint64_t ocooid, const QString &eventoConf, const QString &login,
                       const QString &dataVisualizacao, char modo);
    void atuOcorrenciaVideo(uint64_t ocooid, const QString &videoId, uint32_t status);
    QList<QStringList> getOcorrenciasResumo();
    QList<QStringList> getOcorrenciasNaoVisualizadas(uint64_t veioid);
    QPair<QString, int> getUltimoVideoEventoRiscoInfo(uint32_t veioid);
    // The same for every vehicle that has one, in one reading.
    QHash<uint32_t, QPair<QString, int>> getUltimosVideosEventoRisco();
    QString getUltimoVideoEventoRisco(uint32_t veioid);
    // Dates in the session's time zone; every other read keeps the server's times.
    QList<dadosOcorrencia> getOcorrencias(uint64_t veioid);
    // How many occurrences each vehicle has, by id, for those that have any: one reading
    // where getOcorrencias(veioid).size() a vehicle would be one each.
    QHash<qint64, int> getContagemOcorrencias();
    dadosOcorrencia getOcorrencia(uint64_t ocooid);
    dadosOcorrencia getUltimaMacro(uint32_t veioid);
    bool emPanico(uint32_t veioid);
    QList<uint32_t> getOcorrenciasResumoFiltro(const QString &eventoConf);

    // --- registrations: routes, areas, points, lookups, catalogue
    // Reference points, areas, routes and route points arrive in lists of thousands of rows:
    // their inserts keep one prepared statement per store, and a caller that loads a list
    // brackets it with openSqliteTransaction and commitSqliteTransaction. Lists described
    // "with a name row" start with the column names, which callers skip.

    // Routes, and the points of the one route last asked for (the point table has no route id).
    void insRota(uint32_t rotoid, const QString &rotnome, uint32_t rotraio,
                 uint16_t rotquantveiculos, uint16_t rotquantpontos, const QString &rotlogin);
    void insPontoRota(uint16_t ponindice, const QString &ponnome, uint32_t ponraio,
                      double ponlatitude, double ponlongitude);
    void limparRotas();
    void limparPontosRota();
    QList<QStringList> getRotas(); // with a name row
    // Coordinates as fixed-point text with 102 decimals, the points by descending index.
    QList<QStringList> getPontosRota();
    // The same rows from row `inicio` (counted from 0 in that order), at most `quantidade`: a
    // route at the cap read whole held the event loop over a second.
    QList<QStringList> getPontosRota(int inicio, int quantidade);
    int contarPontosRota();
    // A route that is not stored gives the row: id, "[excluído]", "0", "0", "0", "[login]".
    QStringList getRota(uint32_t rotoid);

    // Polygon areas, and the vertices of the one area last asked for.
    void insArea(uint32_t areoid, const QString &arenome, uint16_t arequantpontos,
                 const QString &arelogin, const QString &aredt_alteracao, uint8_t areregra,
                 uint32_t areclasse);
    void insPontoArea(uint16_t ponindice, double ponlatitude, double ponlongitude);
    void limparAreas();
    void limparPontosArea();
    QList<QStringList> getAreas(); // with a name row
    // The same rows from the 'inicio'-th, at most 'quantidade' (a long list in parts), without
    // the name row; areas of one name in the order they were stored.
    QList<QStringList> getAreas(int inicio, int quantidade);
    // The same areas in the same order, each its id, name and login alone (in the description).
    QVector<stEntradaLista> getEntradasAreas();
    // The ids and names of the polygon, QZT and circular areas, at most 'quantidade' past the
    // row 'depoisDe', which is moved past them, in the order they were stored.
    QVector<stEntradaLista> getNomesAreas(qint64 &depoisDe, int quantidade);
    QVector<stEntradaLista> getNomesAreasQzt(qint64 &depoisDe, int quantidade);
    QVector<stEntradaLista> getNomesAreasCirculares(qint64 &depoisDe, int quantidade);
    QList<QStringList> getPontosArea();
    // An area that is not stored gives the row: id, "[excluído]", "0", "[login]".
    QStringList getArea(uint32_t areoid);

    // Reference points (a stored poreoid is replaced) and point-group layouts.
    void insPontoReferencia(const dadosPontoReferencia &ponto);
    void remPontoReferencia(uint32_t poreoid);
    void limparPontosReferencia();
    QList<QStringList> getPontosReferenciaEmb(); // with a name row
    // By name; at most 600 points when limitado.
    QList<dadosPontoReferencia> getPontosReferencia(bool somenteEmbarcados, bool limitado);
    // The same points as getPontosReferencia(somenteEmbarcados, false), each as a list shows it.
    QVector<stEntradaLista> getEntradasPontosReferencia(bool somenteEmbarcados);
    dadosPontoReferencia getPontoReferencia(uint32_t poreoid);
    bool existePontosReferenciaEmb();
    // ids and nomes are pairs: lists of different lengths store nothing and are reported.
    void insLayoutGrupoPonto(const QList<uint32_t> &ids, const QStringList &nomes);
    void limparLayoutGrupoPonto();
    QList<QStringList> getLayoutGrupoPonto();
    QStringList getLayoutGrupoPonto(uint32_t lgpoid);

    // QZT areas, circular areas, QZT audio messages and points embedded in QZT equipment.
    // The three QZT lists keep their insert prepared, as the other bulk loads do.
    void insAreaQzt(const dadosAreaQzt &area);
    void remAreaQzt(uint32_t areqztoid);
    void limparAreasQzt();
    QList<dadosAreaQzt> getAreasQzt();
    // The same from the 'inicio'-th, at most 'quantidade', as getAreas reads its parts.
    QList<dadosAreaQzt> getAreasQzt(int inicio, int quantidade);
    // The same areas as getAreasQzt, each as a list shows it.
    QVector<stEntradaLista> getEntradasAreasQzt();
    // The same areas in getAreasQzt's order, each its id, name and login alone (in the
    // description).
    QVector<stEntradaLista> getEntradasLoginAreasQzt();
    dadosAreaQzt getAreaQzt(uint32_t areqztoid);
    void insAreaCircular(const dadosAreaCircular &area);
    void limparAreasCircular();
    QList<dadosAreaCircular> getAreasCircular();
    // The same from the 'inicio'-th, at most 'quantidade', as getAreas reads its parts.
    QList<dadosAreaCircular> getAreasCircular(int inicio, int quantidade);
    void insAudioQzt(uint16_t mesgoid, const QString &mesgnome);
    void limparAudioQzt();
    QList<QStringList> getAudioQzt();
    void insPontoReferenciaEmbarcadoQzt(uint16_t lgpdporeoid, const QString &porenome);
    void limparPontosReferenciaEmbarcadosQzt();
    QList<QStringList> getPontosReferenciaEmbarcadosQzt();

    // Holidays and holiday groups (ids as the server's texts), justifications, time zones and
    // languages.
    void insFeriado(const QString &feroid, const QString &ferfegoid, const QString &fernome,
                    const QString &ferdt_feriado);
    void insGrupoFeriado(const QString &fegoid, const QString &fegdescricao);
    QList<QStringList> getGruposFeriado();
    // The holiday groups' ids and descriptions, a part at a time as getEntradasGruposMotorista.
    QVector<stEntradaLista> getEntradasGruposFeriado(qint64 &depoisDe, int quantidade);
    QList<QStringList> getFeriadosByGrupo(int32_t ferfegoid);
    // At most `quantidade` of the group's holidays, in the order of the whole read, after the
    // row `depoisDe` (0 for the first); each row ends with its row's number, for the next part.
    QList<QStringList> getFeriadosByGrupo(int32_t ferfegoid, int64_t depoisDe, int quantidade);
    // ids and textos are pairs: lists of different lengths store nothing and are reported.
    void insJustificativas(const QVariantList &ids, const QVariantList &textos);
    void limparJustificativas();
    QList<stJustificativa> getJustificativas();
    QTimeZone getTimeZoneById(const QString &tznome);
    QList<QTimeZone> getListTimezone();
    void insIdioma(const stIdioma &idioma);
    // Ids 0 and 1 are never listed.
    QList<stIdioma> getListaIdiomas();
    stIdioma getIdiomaById(uint16_t idioid);

    // Terminal messages (menttipo 0 KB60, 1 VLQR, 2 KB70; -1 reads every model), the report
    // catalogue, command groups and embedded actions.
    void insMensagem_teclado(const QString &mentmensagem, int32_t menttipo);
    void limparMensagem_teclado(int32_t menttipo);
    QStringList getMensagensTeclado(int32_t menttipo);
    void insRelatorio(uint32_t reloid, const QString &relnome, const QString &relparametros,
                      const QString &relicone, uint8_t reltipo, uint32_t relmenu,
                      uint16_t relcomando, const QString &reldispositivos, int32_t equipamento);
    QList<QStringList> getRelatorios();
    QStringList getRelatorio(uint32_t reloid);
    void insGrupoComando(uint32_t grcooid, const QString &grconome,
                         const QString &grcoconfiguracao);
    void limparGrupoComando();
    QList<QStringList> getGrupoComando();
    // The same groups in the same order, each its id and name without its configuration.
    QVector<stEntradaLista> getEntradasGruposComando();
    QStringList getGrupoComando(uint32_t grcooid);
    // Always 0: the command-group request asks for every group, and its answer replaces the
    // whole table.
    uint32_t getGrupoComandoUltimo();
    void insAcaoEmbarcada(uint32_t acemoid, const QString &acemnome, const QString &acemlogin);
    void limparAcaoEmbarcada();
    QList<QStringList> getAcaoEmbarcada();
    QStringList getAcaoEmbarcada(uint32_t acemoid);

private:
    void anexarErro(const QString &mensagem, const QString &detalhes);

    // --- statements: prepare, bind, run, report
    // Every value reaches SQLite through a named placeholder, {":veioid", veioid}; the
    // statement texts hold only fixed pieces. A bulk load's row fits without an allocation.
    using ValorSql = std::pair<const char *, QVariant>;
    using ValoresSql = QVarLengthArray<ValorSql, 16>;
    // Prepares the statement, binds the values and runs it. A failure, of the prepare or of
    // the run, appends the message and the driver's own text; when a method is named, it is
    // also logged under that name as " erro=" and the whole error text. The messages are
    // untranslated sources (QT_TRANSLATE_NOOP, context "dados"), translated only when a
    // failure is appended: the bulk loads run these thousands of times.
    bool executarSql(QSqlQuery &query, const QString &sql, const ValoresSql &valores,
                     const char *mensagemErro, const char *metodoLog = nullptr);
    // The same with a statement kept prepared for the bulk loads; it stays usable after a row
    // that failed.
    bool executarSqlGuardado(std::unique_ptr<QSqlQuery> &guardado, const QString &sql,
                             const ValoresSql &valores, const char *mensagemErro);
    // The two steps apart, for a statement prepared once and run for each row of a list.
    bool preparar(QSqlQuery &query, const QString &sql, const char *mensagemErro);
    // The rows of a statement that selects an id, a name and a description, in its order.
    // At most 'quantidade' rows of 'tabela' (that meet 'condicao', when not empty) past the row
    // 'depoisDe', in the rows' own order, each as the three 'colunas' (id, name, description);
    // 'depoisDe' is moved to the last row read.
    QVector<stEntradaLista> entradasEmParte(const QString &colunas, const QString &tabela,
                                            const QString &condicao, qint64 &depoisDe,
                                            int quantidade, const char *mensagemErro,
                                            const char *metodoLog);
    QVector<stEntradaLista> entradasLista(const QString &sql, const char *mensagemErro,
                                          const char *metodoLog);
    bool executar(QSqlQuery &query, const ValoresSql &valores, const char *mensagemErro);
    // The report's rows as texts, restricted by the text after the statement's table.
    QList<QStringList> lerRelatorioPosicoes(const QString &restricao, const ValoresSql &valores);
    QVector<stVeiculoLista> listarVeiculosLista(const QString &sql, const ValoresSql &valores);
    // The named columns of every row as texts, in that order: reals in the shortest form that
    // reads back as the same double, the columns of colunasFixas (coordinates) with 102
    // decimals. A column the result lacks reads as an empty text.
    static QList<QStringList> linhasDeTexto(QSqlQuery &query, const QStringList &colunas,
                                            const QStringList &colunasFixas = {});
    // The named columns of every row, one row after the other, in one list.
    static QStringList textosEmLinha(QSqlQuery &query, const QStringList &colunas);
    // An empty text is bound as an empty text, never as NULL.
    static QVariant textoSql(const QString &texto);
    // An unsigned 64-bit id keeps its bits in SQLite's signed integer.
    static QVariant idSql(uint64_t id);

    // The bulk paths of vehicles and positions bind straight to SQLite.
    bool executar(ComandoSqlite &comando, const char *mensagemErro);
    ComandoSqlite *comandoPreparado(std::unique_ptr<ComandoSqlite> &cache, const QString &sql,
                                    const char *mensagemErro);
    // A statement kept prepared on a dropped table would keep the table locked, and every
    // statement must be gone before the connection can be removed.
    void descartarConsultasPreparadas();
    // A table replaced row by row by its id gets the index of that id with its first row: the
    // delete or update by id then finds the row instead of walking the table, which made a list
    // cost the square of its length. Created once per store, dropped with its table.
    void indexarUmaVez(std::initializer_list<const char *> indices);
    void indexarFeriados();

    // --- schema creation, in the order the constructor runs it
    void criarTabelas();
    void popularTabelas();
    QString executarCriacao(const QString &sql);
    bool existeTabela(const char *passo, const QString &tabela, const QString &nomeNoErro,
                      const QString &erroSql);
    void verificarColunaVideovigilancia();

    // --- positions
    void vincularPosicao(ComandoSqlite &comando, const dadosVeiculo_posicao &posicao) const;

    // --- on-board configuration, logins and drivers
    // Whether the entry is stored, and the entry itself.
    bool lerLayoutKb70Menu(uint32_t lttmlttdoid, uint32_t lttmmttdoid, uint8_t lttmpos,
                           dadosLayoutKb70Menu &entrada);

    // --- live-data reads, rules and occurrences
    bool existeVeiculo(const char *metodo, const char *nome, const QString &sql);
    QList<dadosVeiculo> listarVeiculos(const QString &sql, const ValoresSql &valores, bool comVideo,
                                       const char *metodo);
    QList<QStringList> listarVeiculosTexto(const QString &condicao, const char *metodo);
    QVector<stEntradaVeiculo> listarEntradasVeiculos(const QString &condicao, const char *metodo);
    QList<QStringList> veiculosDaObrigacao(int64_t obroid, uint32_t clioid);
    QList<QStringList> eventoVeiculos(uint32_t eveoid, uint8_t tpEquipamento, bool dentro);
    dadosOcorrencia lerOcorrencia(const QString &condicao, const ValoresSql &valores,
                                  const char *metodo);
    // The vehicle of a stored occurrence; false when the store does not hold the id.
    bool veiculoDaOcorrencia(uint64_t ocooid, uint32_t &veioid);

    QString m_erro;
    QString m_nomeBase;
    QString m_nomeConexao;
    QSqlDatabase m_db;
    const ConversorDataHora *m_dono = nullptr;
    // Statements of the bulk loads, prepared once per store and re-bound per row.
    std::unique_ptr<ComandoSqlite> m_insVeiculo;
    std::unique_ptr<ComandoSqlite> m_insVeiculoPosicao;
    std::unique_ptr<ComandoSqlite> m_insOcorrencia;
    std::unique_ptr<ComandoSqlite> m_insObrigacao;
    std::unique_ptr<ComandoSqlite> m_existeObrigacao;
    QSet<const char *> m_indexados;
    std::unique_ptr<QSqlQuery> m_getVeiculoPosicao;
    std::unique_ptr<QSqlQuery> m_getNomeMotoristaBylogin;
    std::unique_ptr<QSqlQuery> m_insRota;
    std::unique_ptr<QSqlQuery> m_insPontoRota;
    std::unique_ptr<QSqlQuery> m_insPontoReferencia;
    std::unique_ptr<QSqlQuery> m_insArea;
    std::unique_ptr<QSqlQuery> m_insAreaCircular;
    std::unique_ptr<QSqlQuery> m_insAreaQzt;
    std::unique_ptr<QSqlQuery> m_insAudioQzt;
    std::unique_ptr<QSqlQuery> m_insPontoEmbarcadoQzt;
    std::unique_ptr<QSqlQuery> m_insAcaoEmbarcada;
    std::unique_ptr<QSqlQuery> m_atuAcaoKRV410;
    std::unique_ptr<QSqlQuery> m_insAcaoKRV410;
    std::unique_ptr<QSqlQuery> m_insVinculoAcaoKRV410;
    std::unique_ptr<QSqlQuery> m_insLayoutAcaoKRV410;
};
