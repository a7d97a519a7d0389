#pragma once

#include <QImage>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVector>

#include "comum/cargaemturnos.h"
#include "comum/comando.h"
#include "comum/decodificadorimagens.h"
#include "comum/eventoservidor.h"
#include "comum/gruposrotograma.h"
#include "comum/imagemlimitada.h"
#include "comum/mapintstr.h"
#include "comum/stausencia.h"
#include "comum/stfrase.h"
#include "comum/stjustificativa.h"
#include "comum/stmacroajustes.h"
#include "comum/strelatoriosgerados.h"
#include "comum/strotinaagendada.h"
#include "comum/sttempodirecaoregra.h"
#include "dados/dadosmacrokb70.h"
#include "dados/notificacaokorvan.h"
#include "protocolo/exibicaorelatorio.h"
#include "protocolo/retaguardarelatorios.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class QFile;
class cliConf;
class tcpClient;
struct DadosRotas;
struct RelacaoGrupoPontoArea;
struct areaSeta;
struct rotogramaEmbarque;
struct destinoParametro;

// The answer dispatcher: one per main window, shared by every connection. Each packet that
// the server sends with a command code (answer 'A', refusal 'N', event 'E') is handed, by the
// connection that received it, to the handler that this object's tables hold for the code.
// A handler reads exactly its packet's body from that connection, stores what it carries
// through the session model and announces it with one of the signals below.
class comandos : public QObject
{
    Q_OBJECT

public:
    // A handler: (connection that received the packet, command code, ticket) -> 0 when the
    // packet was handled. A handler that cannot read its body marks the connection's stream
    // as lost (tcpClient::perderFluxo); the connection then closes itself.
    using tratador
        = int32_t (comandos::*)(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);

    static constexpr uint16_t NUM_COMANDOS = Comando::LIMITE;
    static constexpr uint16_t NUM_EVENTOS = EventoServidor::LIMITE;

    comandos(QObject *parent, cliConf *conf);
    ~comandos() override;

    // The readers of the connections call these; codes beyond the tables never get here.
    int32_t despacharAck(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t despacharNack(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t despacharEvento(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);

    // The handler that a table holds for a code (null beyond the table).
    tratador tratadorAck(uint16_t nrComando) const;
    tratador tratadorNack(uint16_t nrComando) const;
    tratador tratadorEvento(uint16_t nrComando) const;

    cliConf *conf() const { return m_conf; }
    // Where the answers' pictures are decoded.
    DecodificadorImagens *decodificadorImagens() const { return m_imagens; }

    // The code's description, translated in the context "comandos".
    static QString getDescricaoComando(uint16_t nrComando);
    static bool temDescricao(uint16_t nrComando) { return textoDescricao(nrComando) != nullptr; }

    // --- generic handlers
    int32_t stub_comando(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    // The refusal of a code without a refusal handler of its own: the stub, reading the
    // refusal's block so that the stream stays aligned.
    int32_t stub_recusa(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_generico(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t nack_generico(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t nack_generico_erro_traduzido(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);

    // --- attaching a temporary connection
    int32_t ack_report(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);

    // --- vehicle commands, command groups, alert rules
    // Panic tests and icon colours.
    int32_t ack_panicoTeste(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_atuPanicoTeste(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_listVeiculosPanicoTeste(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_configurarCorIconeVeiculos(tcpClient *origem, uint16_t nrComando,
                                           uint16_t nrTicket);
    // Pending commands, command expiry, command groups and inhibited devices.
    int32_t ack_getComandosPendentes(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_cancelarComando(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getConfTempoExp(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_inserirGrupoComando(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    // Reads the whole list, then replaces the local groups in one transaction: a list that
    // fails half-way leaves the groups as they were.
    int32_t ack_getGrupoComando(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getDispositivosInibidos(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    // Alert rules. The Dlx-family handlers tell the line apart by the answer's code; a list
    // is read whole before anything is stored, and a link list replaces the links of its own
    // line only.
    int32_t ack_getEventosEntidade(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getEventosEntidadeKRV410(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getEventosEntidadeDlx(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getAssociacaoEventoVeiculo(tcpClient *origem, uint16_t nrComando,
                                           uint16_t nrTicket);
    int32_t ack_getAssociacaoEventoVeiculoKRV410(tcpClient *origem, uint16_t nrComando,
                                                 uint16_t nrTicket);
    int32_t ack_getAssociacaoEventoVeiculoDlx(tcpClient *origem, uint16_t nrComando,
                                              uint16_t nrTicket);
    int32_t ack_inserirEvento(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_inserirEventoDlx(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_excluirEvento(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_excluirEventoDlx(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_atualizarEvento(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_atualizarEventoKRV410(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_atualizarEventoDlx(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_associarEventoVeiculo(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_associarEventoVeiculoDlx(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    // --- end of vehicle commands, command groups, alert rules
    // --- login chain, session services, events, occurrences
    int32_t ack_login(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t nack_login(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t nack_processaLogin(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getClientes(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getAtuadores(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getVeiculos(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getLastVeiculos(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getRelatorios2(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getAutorizacaoChat(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_isLoginGerenciadora(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getVeiculosGerenciadora(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getPermObriFinanceira(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getVeiculoObriFinanceira(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getListaIdiomas(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getUserConfigs(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getContexto(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getTokenVideoOcorrencia(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t evt_atuCliente(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t evt_atuVeiculo(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t evt_remCliente(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t evt_remVeiculo(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t evt_posicao(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t evt_ocorrencia(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t evt_atuOcorrencia(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t evt_popup(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t evt_notificacao_korvan(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getOcorrenciasPendentes(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getOcoPendVeiooid(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getNotificacaoKorvan(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getNotificacaoKorvanNaoConcluidas(tcpClient *origem, uint16_t nrComando,
                                                  uint16_t nrTicket);
    int32_t ack_relatorioPosicoes(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);

    // --- registration lists, terminal messages and drivers asked for at login
    // A list that replaces a table is read whole first, then replaces the rows in one
    // transaction; an answer whose ticket recorded another request is read and dropped.
    int32_t ack_getRota(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getPontosReferencia(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getMotoristas(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    // --- end of registration lists, terminal messages and drivers
    // --- polygon, circular and online areas
    int32_t ack_inserirArea(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getPontosArea(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getArea(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getAreaCircular(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_autenticacaoAreaOnline(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getAreaMinima(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    // --- routes and embedded routes
    int32_t ack_inserirRota(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getPontosRota(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getRotasEmbarcadas(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_delRotasEmbarcadas(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_setRotasEmbarcadas(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_embarcarRota(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_desembarcarRota(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    // --- end of routes and embedded routes
    // --- embedded actions and camera pictures
    // Embedded actions of the macro terminals.
    int32_t ack_insAcaoEmbarcada(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_delAcaoEmbarcada(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getAcaoEmbarcada(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getAcaoEmbarcadaDetalhe(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getAcaoEmbarcadaAtual(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    // KRV410 actions and layouts. A list is read whole before the store changes; the detail
    // of a layout replaces every stored link.
    int32_t ack_insAcaoEmbarcadaKRV410(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getAcaoEmbarcadaKRV410(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getAcaoEmbarcadaDetalheKRV410(tcpClient *origem, uint16_t nrComando,
                                              uint16_t nrTicket);
    int32_t ack_getAcaoEmbarcadaAtualKRV410(tcpClient *origem, uint16_t nrComando,
                                            uint16_t nrTicket);
    int32_t ack_getLayoutAcaoEmbarcadaKRV410(tcpClient *origem, uint16_t nrComando,
                                             uint16_t nrTicket);
    int32_t ack_getLayoutAcaoEmbarcadaAtualKRV410(tcpClient *origem, uint16_t nrComando,
                                                  uint16_t nrTicket);
    int32_t ack_getLayoutAcaoEmbarcadaDetalheKRV410(tcpClient *origem, uint16_t nrComando,
                                                    uint16_t nrTicket);
    // Camera pictures. A picture's byte count beyond LIMITE_IMAGEM (a camera's picture is far
    // smaller), or a list's beyond the receive buffer, loses the stream before anything is
    // allocated.
    static constexpr uint32_t LIMITE_IMAGEM = 8u * 1024u * 1024u;
    int32_t ack_getUltimaImagem(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_RequisitarImagem(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_listaPosImagem(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    // --- end of embedded actions and camera pictures
    // --- VLQR and AVL layouts and forms
    // Nothing of these is stored but the VLQR canned messages (by the session model): each
    // answer is passed on in its signal. A raw block of texts beyond the receive buffer loses
    // the stream; one announced by an answer that lacks other parameters is still taken off
    // the stream before the answer is refused.
    int32_t ack_inserirLayoutMacro(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getLayoutMacro(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getLayoutMacroDetalhe(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getLayoutVLQRAtual(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getMensagensVLQR(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_insLayoutAvl(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getLayoutAvl(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getDetalheLayoutAvl(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getLayoutAtualAvl(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    // --- end of VLQR and AVL layouts and forms
    // --- map image, address search and spoken route guide
    // A rendered map picture is a few hundred KiB; a larger count on the wire is refused
    // before anything is allocated, and the stream is lost.
    static constexpr uint32_t LIMITE_IMAGEM_MAPA = 16u * 1024u * 1024u;
    int32_t ack_getMapaImagem(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getMapaEndereco(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_iuGrupoRotograma(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getRotogramas(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getGruposRotograma(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_iuLayoutRotograma(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getMensagensRotogramas(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getPontosAreasRotograma(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getAreaSetas(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getLayoutRotogramaEmbarcado(tcpClient *origem, uint16_t nrComando,
                                            uint16_t nrTicket);
    int32_t ack_autenticacaoAreaSetas(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getLayoutRotograma(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    // --- end of map image, address search and spoken route guide
    // --- reference points and point groups
    int32_t ack_inserirPontoReferencia(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getPontoReferencia(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_inserirGrupo(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_manipularGrupoPontoAlvo(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getGrupo(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getPontosGrupo(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getGrupoAtual(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_embarcarGrupoPontosMulti(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_desembarcarGrupoPontosMulti(tcpClient *origem, uint16_t nrComando,
                                            uint16_t nrTicket);
    // --- end of reference points and point groups
    // --- point-group configuration and layouts, QZT family
    // Nothing of the point groups is stored: the answers travel in their signals. The QZT
    // areas, audio messages and embarked points replace their tables.
    int32_t ack_getConfigGrupoPonto(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getLayoutsGrupoPonto(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getDetalheLayoutGrupoPonto(tcpClient *origem, uint16_t nrComando,
                                           uint16_t nrTicket);
    int32_t ack_getLayoutGruposPontoAtual(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getAreasQzt(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_inserirAtualizarAreaQzt(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getGrupoAreasQzt(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_inserirGrupoAreasQzt(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getAreasQztGrupo(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getMensagemAudioQzt(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getPontosReferenciaEmbarcadosQzt(tcpClient *origem, uint16_t nrComando,
                                                 uint16_t nrTicket);
    int32_t ack_embarcarSequenciaPontosQzt(tcpClient *origem, uint16_t nrComando,
                                           uint16_t nrTicket);
    int32_t ack_getConfigGrupoAreasQzt(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getLayoutsGrupoAreasQzt(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getDetalheLayoutGrupoAreasQzt(tcpClient *origem, uint16_t nrComando,
                                              uint16_t nrTicket);
    // --- end of point-group configuration and layouts, QZT family
    // --- KB70 macros, layouts and sequences
    // A list that replaces rows is read whole first, then stored in one transaction.
    int32_t ack_insMacroKb70(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_delMacroKB70(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getMacroKb70(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getMacroComTipoKb70(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getDetalheMacroKb70(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getMacroKb70Atual(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getMensagensKB70(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_insLayoutKb70(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getLayoutKb70(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getDetalheLayoutKb70(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getLayoutAtualKb70(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_blockLayoutKb70(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_uploadSequenciaMacroKb70(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getSequenciaMacroKb70(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getDetalheSequenciaMacroKb70(tcpClient *origem, uint16_t nrComando,
                                             uint16_t nrTicket);
    int32_t ack_embarcarSequenciaMacroKb70(tcpClient *origem, uint16_t nrComando,
                                           uint16_t nrTicket);
    int32_t ack_desembarcarSequenciaMacroKb70(tcpClient *origem, uint16_t nrComando,
                                              uint16_t nrTicket);
    // --- end of KB70 macros, layouts and sequences
    // --- KB60 and PWX7 keyboard layouts and terminal messages
    int32_t ack_atualizarLayoutTeclado(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getLayoutTeclado(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getDetalhesLayoutTeclado(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getLayoutAtual(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_relatorioMensagens(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getMensagensKB60(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_atualizarTecladoPWX7(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getLayoutPWX7(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    // Lines of the key table with fewer than their fields (an empty line after a final CR LF)
    // are skipped.
    int32_t ack_getDetalhesLayoutPWX7(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_excluirLayoutTecladoPWX7(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_buscarVeiculosEmbarcadosPWX7(tcpClient *origem, uint16_t nrComando,
                                             uint16_t nrTicket);
    int32_t ack_getLayoutAtualPWX7(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    // --- end of KB60 and PWX7 keyboard layouts and terminal messages
    // --- passwords computed by the server
    int32_t ack_senhaOffline(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getContraSenha(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_decodificaSenha(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_decodificaSenhaPWX7(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_decodificaSenhaTRAKON(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_gerarContraSenhaTRAKON(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_decodificaSenhaHZL745(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_gerarContraSenhaHZL745(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    // --- end of passwords computed by the server

    // --- operator logins, notes, special permission and IP restriction
    int32_t ack_getNotas(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_inserirLogin(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_excluirLogin(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getLogins(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_atualizarLogin(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getAssociacaoLoginVeiculo(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getLoginsRestricao(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getPerfilRestricao(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getIpsRestricao(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    // --- end of operator logins, notes, special permission and IP restriction

    // --- vehicle groups
    // Nothing of these is stored: each list is read whole, then passed on in its signal with
    // its texts decoded as UTF-8 (4095 bytes at most, longer ones cut).
    int32_t ack_carregarGrupoVeiculos(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_carregarVeiculosGruposVeiculos(tcpClient *origem, uint16_t nrComando,
                                               uint16_t nrTicket);
    int32_t ack_carregarVeiculosGruposVeiculosSelecionados(tcpClient *origem, uint16_t nrComando,
                                                           uint16_t nrTicket);
    int32_t ack_associarVeiculosGruposVeiculos(tcpClient *origem, uint16_t nrComando,
                                               uint16_t nrTicket);
    int32_t ack_checkLoginsAssociadosAGrupo(tcpClient *origem, uint16_t nrComando,
                                            uint16_t nrTicket);
    int32_t ack_carregarGrupoVeiculosLogin(tcpClient *origem, uint16_t nrComando,
                                           uint16_t nrTicket);
    int32_t ack_carregarGrupoVeiculosSelecionadosLogin(tcpClient *origem, uint16_t nrComando,
                                                       uint16_t nrTicket);
    int32_t ack_associarGruposVeiculosLogin(tcpClient *origem, uint16_t nrComando,
                                            uint16_t nrTicket);
    int32_t ack_carregarFilhosGruposVeiculos(tcpClient *origem, uint16_t nrComando,
                                             uint16_t nrTicket);
    // --- end of vehicle groups

    // --- custom phrases
    // The phrases of the status asked for, announced once the whole list has been read.
    int32_t ack_getFrase(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    // --- end of custom phrases

    // --- reports and the report download
    int32_t ack_relatorioOperacao(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_relatorioLoginOnline(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    // A downloaded report: its sizes, then its zlib content, shown, saved or stored by the
    // format that its request recorded.
    int32_t ack_getRelatorio2(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);

    // The output formats a report is asked in.
    enum FormatoRelatorio : uint8_t { Html = 1, Pdf = 2, Csv = 4, Kml = 8, Pos = 16 };
    // Reports beyond these sizes are refused, before anything of them is kept.
    static constexpr uint32_t LIMITE_RELATORIO_COMPRIMIDO = 64u * 1024u * 1024u;
    static constexpr uint32_t LIMITE_RELATORIO = 256u * 1024u * 1024u;

    // How the download asks the operator: the file to save to (empty when cancelled) and a
    // yes-or-no question. The windows hand their dialogs in; without them nothing can be
    // asked, and every dialog counts as cancelled.
    using escolhaArquivo = std::function<QString(const QString &titulo, const QString &inicial,
                                                 const QString &filtro)>;
    using pergunta = std::function<bool(const QString &titulo, const QString &texto)>;
    void setEscolhaArquivo(escolhaArquivo escolha) { m_escolhaArquivo = std::move(escolha); }
    void setPergunta(pergunta perguntar) { m_pergunta = std::move(perguntar); }
    // Shows each HTML report; the windows hand it in, as the report window's class lives with
    // them. Without it an HTML report is only logged.
    void setExibicaoRelatorio(std::unique_ptr<ExibicaoRelatorio> exibicao);
    // The report window open now, if any.
    QObject *janelaRelatorio() const;
    // A report is unpacked, and its file written or its positions read, away from the event
    // loop, one report at a time: its answer's handler returns once the content is off the
    // stream, and what the report does (a window, a save dialog, a box, the positions stored
    // in turns) comes later, in the order the answers came. These are the reports whose answer
    // was read and that have not done so yet.
    int relatoriosPendentes() const { return m_downloads.size(); }
    RetaguardaRelatorios *retaguardaRelatorios() const { return m_retaguarda; }
    // The positions a position report stores at most: the lines after them are only logged, as
    // an answer's list holds no more elements (the store takes some 10 us a position, and the
    // map draws each).
    static constexpr int LIMITE_POSICOES_RELATORIO = 50000;
    // --- end of reports and the report download

    // --- driving time
    // The lists of rules, routines and generated reports are handed to the windows as they
    // stand, not stored; the event types and the holiday tables replace their rows. An answer
    // without a body (a write accepted) is announced by its own signal only.
    int32_t ack_getTiposTempoDirecao(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_inserirAtualizarRotinaAgendada(tcpClient *origem, uint16_t nrComando,
                                               uint16_t nrTicket);
    int32_t ack_getRotinasAgendadas(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getRelatoriosTDgerados(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getGrupoFeriados(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getFeriados(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_insereAtualizaGrupoFeriado(tcpClient *origem, uint16_t nrComando,
                                           uint16_t nrTicket);
    int32_t ack_getRegrasTempoDirecao(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getRegrasTD(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_inserirAtualizarRegraTempoDirecao(tcpClient *origem, uint16_t nrComando,
                                                  uint16_t nrTicket);
    int32_t ack_atualizarRegraTempoDirecao(tcpClient *origem, uint16_t nrComando,
                                           uint16_t nrTicket);
    int32_t ack_alterarRegraTempoDirecaoAtiva(tcpClient *origem, uint16_t nrComando,
                                              uint16_t nrTicket);
    int32_t ack_carregarGrupoVeiculosRegra1(tcpClient *origem, uint16_t nrComando,
                                            uint16_t nrTicket);
    int32_t ack_carregarGrupoVeiculosRegra2(tcpClient *origem, uint16_t nrComando,
                                            uint16_t nrTicket);
    int32_t ack_insertGrupoRegraOk(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    // --- end of driving time

    // --- justifications, time clock and absences
    // The driving-time justifications replace the local table whole, whoever asked; the
    // marks, the absence justifications and the absences are handed on by value.
    int32_t ack_getJustificativaTempoDirecao(tcpClient *origem, uint16_t nrComando,
                                             uint16_t nrTicket);
    int32_t ack_getMacrosAjuste(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getJustificativasAusencia(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getAusencias(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    // --- end of justifications, time clock and absences

    // --- drivers (beyond the login list)
    // Branches and driver groups replace their tables; the other lists are passed on in
    // their signals. A driver's photo follows the detail's block on the stream: a size beyond
    // LIMITE_FOTO_MOTORISTA (the editor keeps photos far smaller) loses the stream before
    // anything is allocated.
    static constexpr uint32_t LIMITE_FOTO_MOTORISTA = 4u * 1024u * 1024u;
    int32_t ack_getFiltrosMotorista(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_embarquemot_multiplo(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getFiliais(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getGrupoMotoristas(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getMotorista(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getMotoristasEmbarcados(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_inserirAtualizarMotorista(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getDetalheMotorista(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getListaMotoristas(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getSenhaMotoristaPadrao(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_getDadosMotoristas(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    int32_t ack_setGrupoMotorista(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket);
    // --- end of drivers (beyond the login list)

    // The step of the login chain last reported (0 when a login answer was just accepted).
    int passoLogin() const { return m_passoLogin; }

    // The file names last used to save a report, kept in the settings by the main window.
    QString getFileNamePdf() const { return m_fileNamePdf; }
    QString getFileNameCsv() const { return m_fileNameCsv; }
    QString getFileNameKml() const { return m_fileNameKml; }
    void setFileNamePdf(const QString &nome) { m_fileNamePdf = nome; }
    void setFileNameCsv(const QString &nome) { m_fileNameCsv = nome; }
    void setFileNameKml(const QString &nome) { m_fileNameKml = nome; }

signals:
    // --- login, login chain and session
    void logado(QObject *);
    void loginAceito(uint16_t, QString);
    void loginProgresso(int, int, QString);
    void loginFinalizado(bool);
    void loginRecusado(QString);
    void loginClientesOk(QObject *);
    void loginAtuadoresOk(QObject *);
    void loginVeiculosOk(QObject *);
    void loginLastVeiculosOk(QObject *);
    void loginOcorrenciasPendentesOk(QObject *);
    void loginPontosReferenciaOk(QObject *);
    void iniciarSegundaConexao();
    void requestUpdateOccurrences();
    void disableUpdateGrid();
    void enableUpdateGrid();
    void habilitarChat(bool);
    void loginAutorizacaoChat(QObject *);
    void loginIsGerenciadora(QObject *);
    void getPermObriFinanceira(QObject *);
    void getMotoristas(QObject *);
    void getDadosMotoristas(QObject *);
    void getVeiculoObriFinanceira(QObject *);
    void getVeiculoObriFinanceiraOk();
    void getNotificacaoKorvanNaoConcluidas(QObject *);
    void getListaIdiomas(QObject *);
    void getUserConfigs(QObject *);
    void getTokenVideoOcorrencia(QObject *);
    void tratarConfiguracoesLogin(uint16_t, QString);
    void tratarLookAndFeel(uint16_t);
    void notificarLookAndFeel();

    // --- generic outcomes and notices
    void comandoAceito(uint16_t, uint16_t);
    void comandoRecusado(uint16_t, uint16_t, QString);
    void comandoComErro(uint16_t, uint16_t, QString);
    void progresso(uint16_t, uint16_t, QString);
    void novoEvento(uint16_t, QVariantList);

    // --- operator notifications
    void insereNotificacaoKorvan(notificacaoKorvan);
    void insereNotificacoesKorvan(QList<notificacaoKorvan>);
    void removeNotificacaoKorvan(notificacaoKorvan);
    void getNotificacaoKorvanOk(notificacaoKorvan);

    // --- vehicle commands, images and device passwords
    void getComandosPendentesOk(uint16_t, QList<uint64_t>, QList<uint32_t>, QStringList,
                                QStringList, QStringList, QStringList);
    void cancelarComandoOk(uint16_t, uint64_t);
    void getConfTempoExpOk(uint16_t, uint32_t, uint32_t, uint8_t);
    void inserirGrupoComandoOk(uint16_t, uint32_t);
    void getGrupoComandoOk(uint16_t);
    void getDispositivosInibidosOk(uint16_t, QList<uint32_t>);
    void getUltimaImagemOk(uint16_t, QString, QPixmap);
    void requisistarImagemOk(uint16_t, uint8_t, uint32_t);
    void senhaOfflineOk(uint16_t, QString);
    void getListaPosImagemOk(uint16_t, QString);
    void decodificaSenhaOk(uint16_t, double, double, uint8_t, QString, uint8_t, uint8_t, uint8_t);
    void contraSenhaOk(uint16_t, QString);
    void decodificaSenhaTRAKONOk(uint16_t, uint8_t, QString, double, double, QVector<int32_t>,
                                 QVector<int32_t>, uint8_t);
    void gerarContraSenhaTRAKONOk(uint16_t, QString);
    void decodificaSenhaHZL745Ok(uint16_t, uint8_t, QString, double, double, QVector<int32_t>,
                                 QVector<int32_t>, uint8_t);
    void gerarContraSenhaHZL745Ok(uint16_t, QString);
    void decodificaSenhaPWX7Ok(uint32_t, QString, uint32_t, QString, double, double, uint32_t);
    void sig_estadoVeiculoPanicoTeste(uint32_t, uint8_t);
    void sig_relatorioVeiculosPanicoTeste(uint16_t, QString);
    void configurarCorIconeVeiculosOk(uint16_t);

    // --- alert rules
    void inserirEventoOk(uint32_t, uint16_t);
    void excluirEventoOk(uint16_t);
    void atualizarEventoOk(uint16_t);
    void associarEventoVeiculoOk(uint16_t);
    void getAssociacaoEventoVeiculoOk(uint16_t);
    void getAssociacaoEventoVeiculoKRV410Ok(uint16_t);
    void inserirEventoDlxOk(uint32_t, uint16_t);
    void excluirEventoDlxOk(uint16_t);
    void atualizarEventoDlxOk(uint16_t);
    void associarEventoVeiculoDlxOk(uint16_t);
    void getAssociacaoEventoVeiculoDlxOk(uint16_t);
    void inserirEventoMotosOk(uint32_t, uint16_t);
    void excluirEventoMotosOk(uint16_t);
    void atualizarEventoMotosOk(uint16_t);
    void associarEventoVeiculoMotosOk(uint16_t);
    void getAssociacaoEventoVeiculoMotosOk(uint16_t);
    void inserirEventoQuirandelaOk(uint32_t, uint16_t);
    void excluirEventoQuirandelaOk(uint16_t);
    void atualizarEventoQuirandelaOk(uint16_t);
    void associarEventoVeiculoQuirandelaOk(uint16_t);
    void getAssociacaoEventoVeiculoQuirandelaOk(uint16_t);
    void inserirEventoBramolixLightOk(uint32_t, uint16_t);
    void excluirEventoBramolixLightOk(uint16_t);
    void atualizarEventoBramolixLightOk(uint16_t);
    void associarEventoVeiculoBramolixLightOk(uint16_t);
    void getAssociacaoEventoVeiculoBramolixLightOk(uint16_t);
    void inserirEventoKorvanCaminhoneiroOk(uint32_t, uint16_t);
    void excluirEventoKorvanCaminhoneiroOk(uint16_t);
    void atualizarEventoKorvanCaminhoneiroOk(uint16_t);
    void associarEventoVeiculoKorvanCaminhoneiroOk(uint16_t);
    void getAssociacaoEventoVeiculoKorvanCaminhoneiroOk(uint16_t);
    void inserirPontoReferenciaDlxOk(uint32_t, uint16_t);

    // --- routes, areas, reference points and point groups
    void getRotasOk(uint16_t);
    void getPontosRotaOk(uint16_t, uint32_t);
    void delRotasEmbarcadasOk(uint32_t &);
    void setRotasEmbarcadasOk(uint32_t &);
    void embarcarRotaOk(uint32_t &);
    void desembarcarRotaOk(uint32_t &);
    void getAreasOk(uint16_t);
    void getPontosAreaOk(uint16_t, uint32_t, QList<double>, QList<double>);
    void inserirAreaOk(uint32_t, uint16_t);
    void getAreaCircularOk(uint16_t);
    void autenticacaoAreaOnlineOk(uint16_t, uint32_t, QString, QString);
    void autenticacaoAreaSetasOk(uint16_t, uint32_t, QString, QString);
    void getAreaMinimaOk(uint32_t);
    void inserirPontoReferenciaOk(uint32_t, uint16_t);
    void getPontosReferenciaOk(uint16_t);
    void getPontoReferenciaOk(uint16_t, QString);
    void getGrupoOk(uint16_t, QList<uint32_t>, QStringList, QList<uint8_t>);
    void getPontosGrupoOk(uint16_t, QList<uint32_t>, QStringList, QStringList, QStringList);
    void inserirGrupoOk(uint16_t, uint32_t);
    void getConfigGrupoPontoOk(uint16_t, QStringList);
    void getLayoutsGrupoPontoOk(uint16_t, QStringList, QList<uint32_t>);
    void getDetalheLayoutGrupoPontoOk(uint16_t, QStringList, QList<uint32_t>, QList<uint16_t>);
    void getLayoutGruposPontoAtualOk(uint16_t, uint32_t, QString, QList<uint32_t>, QStringList,
                                     QStringList);
    void embarcarGrupoPontosMultiOk(uint16_t, QString);
    void desembarcarGrupoPontosMultiOk(uint16_t, QString);
    void getAreasQztOk(uint16_t);
    void inserirAtualizarAreasQztOk(uint32_t, uint16_t);
    void getGrupoAreasQztOk(uint16_t, QList<uint32_t>, QStringList);
    void getAreasQztGrupoOk(uint16_t, QList<uint32_t>, QStringList, QStringList);
    void inserirGrupoAreasQztOk(uint16_t, uint32_t);
    void embarcarSequenciaPontosQztOk(uint16_t);
    void getConfigGrupoAreasQztOk(uint16_t, QStringList);
    void getLayoutsGrupoAreasQztOk(uint16_t, QStringList, QList<uint32_t>);
    void getDetalheLayoutGrupoAreasQztOk(uint16_t, QStringList, QList<uint32_t>, QList<uint16_t>);
    void getMapaImagemOk(uint16_t, QString, QString, QPixmap);
    void getMapaEnderecoOk(uint16_t, QStringList, QStringList, QStringList, QList<uint32_t>,
                           QList<double>, QList<double>);

    // --- driver terminals: keypads, keyboards, macros and layouts
    void getLayoutTecladoOk(uint16_t, QList<uint32_t>, QStringList);
    void getDetalhesLayoutTecladoOk(uint16_t, QString, QStringList, QStringList, QStringList);
    void atualizarLayoutTecladoOk(uint16_t, uint32_t);
    void getMensagensKB60Ok(uint16_t, QStringList);
    void insLayoutMacroOk(uint16_t, uint32_t);
    void getLayoutMacroOk(uint16_t, QList<uint32_t>, QStringList, QStringList);
    void getLayoutMacroDetalheOk(uint16_t, QString);
    void getLayoutVLQRAtualOk(uint16_t, uint32_t, QString, QString);
    void getMensagensVLQROk(uint16_t, QStringList);
    void insLayoutAvlOk(uint16_t, uint32_t);
    void getLayoutAvlOk(uint16_t, QList<uint32_t>, QStringList, QStringList);
    void getDetalheLayoutAvlOk(uint16_t, QString, QStringList);
    void getLayoutAtualAvlOk(uint16_t, uint32_t, QString, QStringList);
    void getMacroKb70Ok(uint16_t);
    void insMacroKb70Ok(uint16_t, uint32_t);
    void getDetalheMacroKb70Ok(uint16_t);
    void getLayoutKb70Ok(uint16_t);
    void insLayoutKb70Ok(uint16_t, uint32_t);
    void blockLayoutKb70Ok(uint16_t);
    void getDetalheLayoutKb70Ok(uint16_t);
    void getLayoutAtualMacroKb70Ok(uint16_t, uint32_t, QString, QList<QStringList>, char, QString);
    void getMensagensKB70Ok(uint16_t, QStringList);
    void delMacroOk(uint16_t);
    void uploadSequenciaMacroKb70Ok(uint16_t);
    void getSequenciaMacroKb70Ok(uint16_t);
    void getDetalheSequenciaMacroKb70Ok(uint16_t, uint32_t, QString, QList<uint32_t>);
    void embarcarSequenciaMacroKb70Ok(uint16_t);
    void desembarcarSequenciaMacroKb70Ok(uint16_t);
    void getLayoutPWX7Ok(uint16_t, QList<uint32_t>, QStringList, QStringList);
    void getDetalhesLayoutPWX7Ok(uint16_t, QStringList, QStringList, QStringList);
    void getDetalhesLayoutPWX7Ok(uint16_t, QStringList, QStringList, QStringList, QStringList);
    void excluirLayoutPWX7Ok();
    void atualizarTecladoPWX7Ok(uint32_t);
    void buscarVeiculosEmbarcadosPWX7Ok(QList<uint32_t>, QStringList);
    void getLayoutAtualPWX7Ok(uint32_t, QString, QList<uint32_t>, QList<uint32_t>, QStringList);

    // --- embedded actions
    void insAcaoEmbarcadaOk(uint16_t, uint32_t);
    void excluirAcaoEmbarcadaOk(uint16_t);
    void getAcaoEmbarcadaOk(uint16_t);
    void getAcaoEmbarcadaAtualKRV410Ok(uint16_t, QString);
    void getAcaoEmbarcadaDetalheOk(uint16_t, QString, int, QString, QString, int, QString, QString,
                                   int, QString, QString, int, QString, QString);
    void insAcaoEmbarcadaKRV410Ok(uint16_t, uint32_t);
    void getAcaoEmbarcadaKRV410Ok(uint16_t);
    void excluirAcaoEmbarcadaKRV410Ok(uint16_t);
    void getAcaoEmbarcadaDetalheKRV410Ok(uint16_t);
    void getAcaoEmbarcadaAtualKRV410Ok(uint16_t);
    void getLayoutAcaoEmbarcadaKRV410Ok(uint16_t);
    void getLayoutAcaoEmbarcadaAtualKRV410Ok(uint16_t, QList<QStringList>, char, QString);
    void getLayoutAcaoEmbarcadaDetalheKRV410Ok(uint16_t);

    // --- drivers
    void grupoMotoristaOk(uint16_t, uint16_t);
    void comandoAceitoEmbarqueMotoristaMultiplo(uint16_t, uint16_t, uint32_t);
    void getFiltrosMotoristaOk(uint16_t, QStringList, QStringList);
    void getMotoristasOk(uint16_t, QList<QStringList>);
    void getDadosMotoristasOk(uint16_t, QList<QStringList>);
    void setGrupoMotoristaOk(uint16_t, uint32_t, uint32_t);
    void getListaMotoristasOk(QList<QStringList>, uint16_t);
    void inserirAtualizarMotoristaOk(uint32_t, uint16_t);
    void getDetalheMotoristaOk(uint16_t, QString, QString, QString, QString, QString, QString,
                               QString, QString, QString, uint32_t, uint32_t, uint64_t, uint32_t,
                               uint32_t, QPixmap, bool, uint32_t, QString);
    void getMotoristaOk(uint16_t, QString);
    void getMotoristasEmbarcadosOk(uint16_t, QList<uint32_t>, QStringList, QList<uint32_t>,
                                   QStringList, QStringList, char, QString);
    void getSenhaMotoristaPadraoOk(uint16_t, QList<uint32_t> &, QList<uint32_t> &);

    // --- driving time
    void getTiposTempoDirecaoOk(uint16_t);
    void inserirAtualizarRotinaAgendadaOK(uint16_t);
    void getFeriadosOk(uint16_t);
    void getGrupoFeriadosOk(uint16_t);
    void insereAtualizaGrupoFeriadoOK(uint16_t);
    void inserirAtualizarRegraTempoDirecaoOK(uint16_t);
    void insertGrupoRegraOk(uint16_t);
    void atualizarRegraTempoDirecaoOK(uint16_t);
    void alterarRegraTempoDirecaoAtivaOK(uint16_t);
    void getJustificativaTempoDirecaoOk(uint16_t);
    void getRotinasAgendadasOK(uint16_t, QList<stRotinaAgendada>);
    void getRelatoriosTDgeradosOK(uint16_t, QList<stRelatoriosGerados>);
    void getRegrasTempoDirecaoOk(uint16_t, QList<stTempoDirecaoRegra>);
    void getRegrasTDOk(uint16_t, QList<stTempoDirecaoRegra>);

    // --- operators, vehicle groups, restrictions and notes
    void getLoginsOk(uint16_t);
    void getAssociacaoLoginVeiculoOk(uint16_t, uint32_t);
    void getNotasOk(uint16_t, QStringList, QStringList, QStringList);
    void getPerfilRestricaoOk(int16_t, QList<QStringList>);
    void getIpsRestricaoOk(int16_t, QList<QStringList>);
    void getLoginsRestricaoOk(int16_t, QList<QStringList>);
    void carregarGrupoVeiculosOk(uint16_t, QList<QStringList>);
    void carregarGrupoVeiculosRegra1Ok(uint16_t, QList<QStringList>);
    void carregarGrupoVeiculosRegra2Ok(uint16_t, QList<QStringList>);
    void carregarVeiculosGruposVeiculosOk(uint16_t, QList<QStringList>);
    void carregarVeiculosGruposVeiculosSelecionadosOk(uint16_t, QList<QStringList>);
    void carregarGrupoVeiculosLoginOk(uint16_t, QList<QStringList>);
    void carregarGrupoVeiculosSelecionadosLoginOk(uint16_t, QList<QStringList>);
    void carregarFilhosGruposVeiculosOk(uint16_t, QList<QStringList>, uint32_t, uint32_t);
    void checkloginsOk(uint32_t);
    void getVeiculosGerenciadoraOk(uint16_t, QList<QStringList>);

    // --- reports
    void relatorioMensagensOk(uint16_t, QStringList, QStringList, QStringList);
    void relatorioOperacaoOk(uint16_t, QList<uint32_t>, QStringList, QStringList, QStringList,
                             QStringList, QList<uint32_t>, QStringList);
    void relatorioLoginOnlineOk(uint16_t, QList<uint32_t>, QStringList, QStringList, QStringList,
                                QStringList);
    void reportOk(uint16_t, tcpClient *);
    void carregarRelatorioPosicoes();

    // --- spoken route guide
    void iuLayoutRotogramaOk(uint32_t, QString);
    void iuGrupoRotogramaOk(grupoRotograma &);
    void getRotogramasOk(MapIntStr &);
    void getGruposRotogramaOk(GruposRotograma &);
    void getMensagensRotogramasOk(MapIntStr &, MapIntStr &);
    void getPontosAreasRotogramaOk(QList<RelacaoGrupoPontoArea> &);
    void getAreaSetasOK(QList<areaSeta> &);
    void getRotogramaEmbarqueOk(QMap<uint32_t, rotogramaEmbarque> &);
    void getLayoutRotogramaOK(MapIntStr &);
    void getMensagemAudioQztOk(uint16_t, QList<QStringList>);

private:
    struct linhaCatalogo
    {
        uint16_t codigo;
        const char *descricao;
        tratador ack;
        tratador nack;
    };
    static const linhaCatalogo *catalogo(size_t *quantidade);
    static const char *textoDescricao(uint16_t nrComando);
    void montarTabelas();
    int32_t lerRecusa(tcpClient *origem, uint16_t nrComando, QByteArray *texto);

    // --- vehicle commands, command groups, alert rules
    int32_t lerRegras(tcpClient *origem, const char *metodo, uint8_t tpEquipamento);
    int32_t lerVinculosRegras(tcpClient *origem, const char *metodo,
                              const QList<uint8_t> &tiposDaLinha);
    // Reads an answer's block, keeping nothing; false when the stream was lost.
    bool descartarBloco(tcpClient *origem, const char *metodo);
    // A change a rule register asked for, answered with an empty block: the command accepted,
    // then the register's own announcement.
    int32_t aceitarAlteracaoRegra(tcpClient *origem, const char *metodo, uint16_t nrComando,
                                  uint16_t nrTicket, void (comandos::*alterada)(uint16_t));
    // A new rule, answered with its id: the register's announcement, then the command accepted.
    int32_t aceitarRegraNova(tcpClient *origem, const char *metodo, uint16_t nrComando,
                             uint16_t nrTicket, void (comandos::*inserida)(uint32_t, uint16_t));
    // --- end of vehicle commands, command groups, alert rules
    // --- registration lists, terminal messages and drivers
    // Whether the ticket recorded a request of this answer's code.
    bool respondePedido(const char *metodo, uint16_t nrComando, uint16_t nrTicket) const;
    // A list that cannot be read whole: reported as an unexpected answer, and the stream is
    // lost, since nothing marks where the rest of the list ends.
    int32_t falhaLista(tcpClient *origem, uint16_t nrComando);
    // Reads the byte count that the answer's block announces, then that many raw bytes into
    // the connection's receive buffer. 1 when read, 0 when the block carries no count (and
    // no bytes follow), -1 when the stream was lost or the count is beyond the buffer.
    int32_t lerBlocoBruto(tcpClient *origem, const char *metodo, uint32_t *tamanho);
    // Reads a raw block of that many bytes into the receive buffer; false when the stream was
    // lost, a block beyond the buffer included.
    bool lerBruto(tcpClient *origem, const char *metodo, uint32_t tamanho);
    // Reads the raw block of texts that the answer's block announces and emits them with the
    // ticket; -1 when the stream was lost or the count is beyond the receive buffer.
    int32_t anunciarTextosBrutos(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                                 const char *metodo,
                                 void (comandos::*sinal)(uint16_t, QStringList));
    // Takes the raw block of 'tamanho' bytes that follows an answer's block off the stream
    // and splits it into its NUL-ended texts; false, with the stream lost, when the block is
    // beyond the receive buffer or cannot be read.
    bool lerTextosBrutos(tcpClient *origem, const char *metodo, uint32_t tamanho,
                         QStringList &textos);
    // Reads a list whole into records (Elemento::registro()); when the ticket recorded this
    // request, empties the rows (limpar, called with the session; a null member pointer or
    // nullptr leaves them), inserts each record and emits the signal (when there is one) with
    // the ticket, all in one transaction. Defined in protocolo/substituirtabela.h.
    template <typename Elemento, typename Limpar, typename Inserir>
    int32_t substituirTabela(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                             const char *metodo, Limpar &&limpar, Inserir &&inserir,
                             void (comandos::*sinal)(uint16_t));
    // --- end of registration lists, terminal messages and drivers
    // --- routes and embedded routes
    // Reads the acknowledgement list of an embedded-route request (the first element of
    // each chunk, one number) and, when the ticket recorded this request, emits it.
    int32_t lerConfirmacaoRotaEmbarcada(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                                        const char *metodo, void (comandos::*sinal)(uint32_t &));
    // --- embedded actions and camera pictures
    // Reads the block of an insertion's answer, the new id under parameter 0; false (and
    // logged) when it is missing or the stream was lost.
    bool lerIdInserido(tcpClient *origem, uint16_t nrComando, const char *metodo, uint32_t *id);
    // --- end of embedded actions and camera pictures
    // --- areas
    // The online-area login and its key and address, emitted with the ticket; shared by the
    // online areas and the arrow areas, told apart by the signal.
    int32_t lerAutenticacaoArea(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                                const char *metodo,
                                void (comandos::*sinal)(uint16_t, uint32_t, QString, QString));
    // --- VLQR and AVL layouts and forms
    struct layoutAvlLido;
    // The list of layouts (id, name, label), passed on whole.
    int32_t lerListaLayouts(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                            const char *metodo,
                            void (comandos::*sinal)(uint16_t, QList<uint32_t>, QStringList,
                                                    QStringList));
    // An AVL layout's block (id, name, byte count) and the raw texts it announces; false when
    // the stream was lost.
    bool lerLayoutAvl(tcpClient *origem, const char *metodo, layoutAvlLido &layout);
    // Whether the layout holds its 64 texts; logs the shortfall.
    static bool layoutAvlCompleto(const char *metodo, const layoutAvlLido &layout);
    // --- map image, address search and spoken route guide
    // A picture answer that cannot be read: reported as an unexpected answer, and the stream
    // is lost, since the picture's bytes cannot be told from the next packet.
    int32_t falhaImagem(tcpClient *origem, uint16_t nrComando, const char *motivo);
    // Decodes an answer's picture away from the event loop for the object that asked for it
    // (ticket 'nrTicket') and hands it as a pixmap to 'anunciar' on this thread (never without
    // the windowing system, which a pixmap needs: a headless run has no window to show it
    // in). A picture that is not one of its kind ('erro'), costs more than its kind allows or
    // was not decoded in time is told to the operator under 'titulo' instead. A newer picture
    // for the same object, or the object's end, drops it unseen.
    void decodificarImagem(uint16_t nrTicket, const QByteArray &bytes,
                           const ImagemLimitada::Tipo &tipo, const QString &titulo,
                           const QString &erro,
                           const std::function<void(const QPixmap &)> &anunciar);
    // Reads a list answer that is not stored (defined in protocolo/repasselista.h).
    template <typename Elemento, typename Acumular, typename Anunciar>
    int32_t repassarLista(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                          const char *metodo, Acumular &&acumular, Anunciar &&anunciar);
    // The same for a list whose elements each give one record (Elemento::registro(): a row
    // of texts or a record type), emitted in answer order with the ticket.
    template <typename Elemento, typename Ticket, typename Registro>
    int32_t repassarRegistros(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                              const char *metodo, void (comandos::*sinal)(Ticket, QList<Registro>));
    // Reads a list of layouts (id, name) and, when the ticket recorded this request, emits it.
    int32_t lerLayoutsRotograma(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                                const char *metodo, void (comandos::*sinal)(MapIntStr &));
    // --- reference points and point groups
    // Reads the block that carries the id of what was just created and, when the ticket
    // recorded this request, announces it and then the acceptance; -1 without the id.
    int32_t anunciarIdCriado(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                             const char *metodo, const std::function<void(uint32_t)> &anunciar);
    // The same announced through a signal of the ticket and the id (a new layout, macro,
    // group or area).
    int32_t anunciarIdCriado(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                             const char *metodo, void (comandos::*sinal)(uint16_t, uint32_t));
    // The saved group's id: inserirGrupoOk, then comandoAceito.
    int32_t anunciarGrupoGravado(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                                 const char *metodo);
    // The server's text about a group sent to or removed from several vehicles; 1 without it.
    int32_t lerMensagemGrupoVeiculos(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                                     const char *metodo,
                                     void (comandos::*sinal)(uint16_t, QString));
    // --- point-group configuration and layouts, QZT family
    // Shared by the point groups and their QZT area twins, told apart by the signal.
    int32_t lerConfigGrupos(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                            const char *metodo, void (comandos::*sinal)(uint16_t, QStringList));
    int32_t lerLayoutsGrupo(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                            const char *metodo,
                            void (comandos::*sinal)(uint16_t, QStringList, QList<uint32_t>));
    int32_t lerDetalheLayoutGrupo(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                                  const char *metodo,
                                  void (comandos::*sinal)(uint16_t, QStringList, QList<uint32_t>,
                                                          QList<uint16_t>));
    // --- KB70 macros, layouts and sequences
    // An answer whose block is read and dropped, announced with the ticket alone.
    int32_t anunciarBlocoKb70(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                              const char *metodo, void (comandos::*sinal)(uint16_t));
    // Replaces both macro tables with a macro list: with types and sequences (a 32-bit chunk
    // count) or without (both stored as 0). An element without the initial flag is initial
    // only when it is the answer's first.
    int32_t substituirMacrosKb70(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                                 const char *metodo, bool comTipo);
    // The number its request kept as a single value (0 when there is none).
    uint32_t idGuardado(uint16_t nrTicket) const;
    // --- keyboard layouts and passwords
    // Reads a single-block answer whose parameter 0 is a counter-password (31 characters at
    // most) and emits it; 1 when the block lacks it.
    int32_t lerContraSenha(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                           const char *metodo, void (comandos::*sinal)(uint16_t, QString));
    // Reads the decoded password of a TRAKON or HZL745 terminal (18 parameters) and emits it.
    int32_t lerSenhaTerminal(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                             const char *metodo,
                             void (comandos::*sinal)(uint16_t, uint8_t, QString, double, double,
                                                     QVector<int32_t>, QVector<int32_t>, uint8_t));
    // The pop-up on a vehicle's current keyboard layout: its name, or that it has none.
    void avisarLayoutAtual(const QString &texto);
    // --- operator logins, notes, special permission and IP restriction (private)
    // The values its request kept, when the ticket recorded this answer's code and they are
    // as many as the request keeps; empty otherwise.
    QVariantList guardadosDoPedido(const char *metodo, uint16_t nrComando, uint16_t nrTicket,
                                   int quantidade) const;
    // When the ticket recorded this request, applies to the store what the request kept with
    // it, then announces the changed logins and the acceptance.
    void aplicarLoginGuardado(uint16_t nrComando, uint16_t nrTicket, const char *metodo,
                              int quantidade,
                              const std::function<void(const QVariantList &)> &aplicar);
    // --- end of operator logins, notes, special permission and IP restriction (private)

    // --- vehicle groups (private)
    // The answer to an association: its one value, or a box titled 'titulo' (translated in
    // this context) and 1 when the block lacks it.
    int32_t lerAssociacao(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                          const char *metodo, const char *titulo);
    // --- end of vehicle groups (private)

    // --- custom phrases (private)
    // --- end of custom phrases (private)

    // --- reports and the report download (private)
    // A report whose answer was read, from then until what it does is done
    // (comandos_relatorios.cpp).
    struct DownloadRelatorio;
    // The report goes with the connection that brought it when this client closes or gives up
    // that connection before the report is done (the session's end, a newer connection in its
    // place): its bytes would have gone with it had they still been on their way. A connection
    // that the server closed, or that failed, leaves it be.
    void vigiarConexao(DownloadRelatorio &download, tcpClient *origem);
    DownloadRelatorio *procurarDownload(quint64 id) const;
    // Starts the first report in line, if it waits.
    void avancarDownloads();
    void downloadPreparado(quint64 id);
    void executarDownload(DownloadRelatorio &download);
    void concluirDownload(quint64 id);
    void abandonarDownload(quint64 id);
    void mostrarRelatorio(const QByteArray &conteudo, const ConteudoRelatorio::Paginas &paginas,
                          uint32_t relatorio);
    // The file chosen and open, or none (cancelled, or refused with the operator told).
    std::unique_ptr<QFile> abrirKml(const DownloadRelatorio &download);
    std::unique_ptr<QFile> abrirPdfCsv(const DownloadRelatorio &download, const QString &extensao,
                                       QString *lembrado);
    // Writes the report into the file away from the event loop, then tells the operator.
    void gravarRelatorio(DownloadRelatorio &download, std::unique_ptr<QFile> arquivo,
                         const QString &separador);
    void anunciarRelatorioSalvo(const QString &nome, const QString &separador);
    void armazenarPosicoes(DownloadRelatorio &download);
    QString escolherArquivo(const QString &titulo, const QString &inicial, const QString &filtro);
    bool perguntar(const QString &titulo, const QString &texto);

    escolhaArquivo m_escolhaArquivo;
    pergunta m_pergunta;
    std::unique_ptr<ExibicaoRelatorio> m_exibicaoRelatorio;
    QPointer<QObject> m_janelaRelatorio;
    RetaguardaRelatorios *const m_retaguarda = new RetaguardaRelatorios(this);
    // Stores a position report's rows a few at a time, each turn within its budget.
    CargaEmTurnos *const m_cargaPosicoes = new CargaEmTurnos(this);
    // In the order the answers came; only the first is ever under way.
    QList<std::shared_ptr<DownloadRelatorio>> m_downloads;
    quint64 m_ultimoDownload = 0;
    // --- end of reports and the report download (private)

    // --- driving time (private)
    // An answer that carries no block: emits the signal when the ticket recorded this request.
    int32_t anunciarSemCorpo(uint16_t nrComando, uint16_t nrTicket, const char *metodo,
                             void (comandos::*sinal)(uint16_t));
    // --- end of driving time (private)

    // --- justifications, time clock and absences (private)
    // --- end of justifications, time clock and absences (private)

    // --- drivers (beyond the login list) (private)
    // What a stored list of branches or driver groups tells, with the answer's ticket.
    void anunciarFiliais(uint16_t nrTicket);
    void anunciarGrupoMotoristas(uint16_t nrTicket);
    // Takes a driver's photo of 'tamanho' bytes off the stream; false when the stream was
    // lost (a size beyond the bound included, which the operator is told).
    bool lerFotoMotorista(tcpClient *origem, uint16_t nrComando, uint32_t tamanho,
                          QByteArray &foto);
    // --- end of drivers (beyond the login list) (private)

    // --- login chain, session services, events, occurrences
    // Advances the login chain's step and reports it with the list's text.
    void avancarLogin(const char *texto);
    // A list of the login chain: its profile's name, whether the profile counts the store's
    // time apart, the step's text, the announcement that moves the chain on, and whether a list
    // that cannot be read whole loses the stream (what is left of it cannot be skipped).
    struct listaLogin
    {
        const char *nome;
        bool comGravacao;
        const char *texto;
        void (comandos::*lida)(QObject *);
        bool falhaPerdeFluxo;
    };
    // Every list of the chain is read whole by 'ler' (the reader, the profile, whether the
    // chain asked for it; false when the list could not be read), but only the one the chain
    // asked for moves the chain on and is announced.
    template <typename Ler>
    int32_t listaDoLogin(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                         const char *metodo, const listaLogin &passo, Ler &&ler);
    // Reads an event's block; replies 'A' when every parameter came, else 'N' with the
    // server's agreed text. True when the event is to be handled.
    bool lerEvento(tcpClient *origem, uint16_t nrComando, uint16_t nrTicket,
                   const destinoParametro *destinos, size_t quantidade);
    // An occurrence's configuration text split into event configuration and macro text.
    static QPair<QString, QString> separarEventoConf(const QString &texto);

    int m_passoLogin = 0;
    QString m_fileNameKml;
    QString m_fileNamePdf;
    QString m_fileNameCsv;

    std::array<tratador, NUM_COMANDOS> tabelaAck{};
    std::array<tratador, NUM_COMANDOS> tabelaNack{};
    std::array<tratador, NUM_EVENTOS> tabelaEvt{};
    cliConf *m_conf;
    DecodificadorImagens *const m_imagens = new DecodificadorImagens(this);

    // --- requests and answers of families not built yet
signals:
    void getAusenciaOk(uint16_t, QList<stAusencia>);
    void getFraseOk(uint16_t, QList<stFrase>);
    void getJustificativasAusenciaOk(uint16_t, QList<stJustificativa>);
    void getMacroKb70AtualOk(dadosMacroKb70, uint16_t);
    void getMacrosAjusteOk(uint16_t, QList<stMacroAjustes>);
    void getRotasEmbarcadasOk(QList<DadosRotas> *);
};
