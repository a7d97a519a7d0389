#!/usr/bin/env python3
"""Draws the program's own icons as small PNG files (standard library only).

Each icon is a function of (x, y) in [0,1)^2 returning an RGBA tuple; run this
script from this folder to write them again.
"""
import math
import struct
import zlib


def png(nome, tamanho, pintar):
    linhas = bytearray()
    for y in range(tamanho):
        linhas.append(0)
        for x in range(tamanho):
            # 4x4 supersampling for smooth edges
            acc = [0, 0, 0, 0]
            for sy in range(4):
                for sx in range(4):
                    r, g, b, a = pintar((x + (sx + 0.5) / 4) / tamanho, (y + (sy + 0.5) / 4) / tamanho)
                    acc[0] += r * a; acc[1] += g * a; acc[2] += b * a; acc[3] += a
            a = acc[3] / 16
            if a > 0:
                linhas += bytes((round(acc[0] / acc[3]), round(acc[1] / acc[3]), round(acc[2] / acc[3]), round(a)))
            else:
                linhas += bytes((0, 0, 0, 0))
    def bloco(tipo, dados):
        return struct.pack('>I', len(dados)) + tipo + dados + struct.pack('>I', zlib.crc32(tipo + dados) & 0xffffffff)
    cab = struct.pack('>IIBBBBB', tamanho, tamanho, 8, 6, 0, 0, 0)
    with open(nome, 'wb') as f:
        f.write(b'\x89PNG\r\n\x1a\n' + bloco(b'IHDR', cab) + bloco(b'IDAT', zlib.compress(bytes(linhas), 9)) + bloco(b'IEND', b''))


TRANSPARENTE = (0, 0, 0, 0)


def dentro_circulo(x, y, cx, cy, r):
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def rutaplena(x, y):
    # A map pin over a road: the program's window icon.
    if dentro_circulo(x, y, 0.5, 0.38, 0.26):
        if dentro_circulo(x, y, 0.5, 0.38, 0.10):
            return (255, 255, 255, 255)
        return (200, 40, 40, 255)
    # pin tip
    if 0.38 < y < 0.86 and abs(x - 0.5) < 0.22 * (0.86 - y) / 0.48 + 0.0:
        return (200, 40, 40, 255)
    if 0.82 < y < 0.94 and 0.08 < x < 0.92:
        return (60, 60, 70, 255)
    return TRANSPARENTE


def vazio(x, y):
    # Neutral placeholder: a grey rounded square.
    if 0.15 < x < 0.85 and 0.15 < y < 0.85:
        return (150, 150, 150, 255)
    return TRANSPARENTE


def download(x, y):
    # An arrow pointing down into a tray.
    if 0.42 < x < 0.58 and 0.1 < y < 0.55:
        return (40, 90, 200, 255)
    if 0.5 <= y < 0.75 and abs(x - 0.5) < (0.75 - y) * 1.1:
        return (40, 90, 200, 255)
    if 0.8 < y < 0.9 and 0.12 < x < 0.88:
        return (70, 70, 70, 255)
    if 0.62 < y < 0.9 and (0.12 < x < 0.2 or 0.8 < x < 0.88):
        return (70, 70, 70, 255)
    return TRANSPARENTE


def chat(x, y):
    # A speech balloon with three dots.
    dentro = ((x - 0.5) / 0.42) ** 2 + ((y - 0.45) / 0.32) ** 2 <= 1
    cauda = 0.65 < y < 0.92 and 0.22 < x < 0.42 and (x - 0.22) < (0.92 - y) * 0.9
    if dentro or cauda:
        for cx in (0.32, 0.5, 0.68):
            if dentro_circulo(x, y, cx, 0.45, 0.055):
                return (255, 255, 255, 255)
        return (30, 150, 90, 255)
    return TRANSPARENTE


def emblema(cor, marca):
    """A coloured rounded tile with a white mark: 'circulo', 'barras', 'seta' or 'cruz'.

    Used for the menu entries, which need telling apart at a glance rather than a drawing.
    """
    def pintar(x, y):
        cantos = max(abs(x - 0.5) - 0.3, 0) ** 2 + max(abs(y - 0.5) - 0.3, 0) ** 2
        if cantos > 0.12 ** 2 or not (0.08 < x < 0.92 and 0.08 < y < 0.92):
            return TRANSPARENTE
        branco = (255, 255, 255, 255)
        if marca == 'circulo' and dentro_circulo(x, y, 0.5, 0.5, 0.2):
            return branco
        if marca == 'barras' and 0.25 < x < 0.75 and any(abs(y - c) < 0.05 for c in (0.33, 0.5, 0.67)):
            return branco
        if marca == 'seta' and 0.3 < y < 0.7 and abs(x - 0.5) < (0.7 - y) * 0.6:
            return branco
        if marca == 'cruz' and ((abs(x - 0.5) < 0.07 and 0.25 < y < 0.75) or (abs(y - 0.5) < 0.07 and 0.25 < x < 0.75)):
            return branco
        if marca == 'menos' and abs(y - 0.5) < 0.07 and 0.25 < x < 0.75:
            return branco
        # page arrows: one triangle pointing left or right, with a bar for the first or last page
        if marca in ('esquerda', 'inicio') and 0.35 < x < 0.7 and abs(y - 0.5) < (x - 0.35) * 0.7:
            return branco
        if marca in ('direita', 'fim') and 0.3 < x < 0.65 and abs(y - 0.5) < (0.65 - x) * 0.7:
            return branco
        if marca == 'inicio' and 0.26 < x < 0.33 and abs(y - 0.5) < 0.25:
            return branco
        if marca == 'fim' and 0.67 < x < 0.74 and abs(y - 0.5) < 0.25:
            return branco
        if marca == 'folha' and 0.3 < x < 0.7 and 0.25 < y < 0.75 and not (0.36 < x < 0.64 and 0.31 < y < 0.69 and abs(y - 0.5) > 0.04):
            return branco
        return cor + (255,)
    return pintar


# The menu entries' icons: file, colour, mark.
EMBLEMAS = [
    ('imgok.png', (40, 150, 60), 'circulo'),
    ('imgnok.png', (170, 170, 170), 'cruz'),
    ('novo_mapa.png', (40, 130, 60), 'cruz'),
    ('sair.png', (190, 40, 40), 'seta'),
    ('sobreqt.png', (65, 170, 60), 'circulo'),
    ('password.png', (200, 150, 20), 'circulo'),
    ('configurar.png', (90, 90, 110), 'barras'),
    ('veiculo_0.png', (40, 90, 200), 'circulo'),
    ('earth.png', (30, 110, 180), 'circulo'),
    ('mensagens.png', (60, 60, 160), 'barras'),
    ('colunas.png', (110, 80, 160), 'barras'),
    ('resumo_eventos.png', (200, 60, 40), 'barras'),
    ('resumo_texto_livre.png', (40, 140, 150), 'barras'),
    ('resumo_macro_vlqr.png', (150, 110, 30), 'barras'),
    ('mapa.png', (50, 150, 80), 'circulo'),
    ('cadastro_evento.png', (200, 80, 40), 'cruz'),
    ('cadastro_layout_teclado_kb60.png', (70, 100, 140), 'barras'),
    ('cadastro_grupo_pontos_embarcados.png', (160, 60, 120), 'circulo'),
    ('cadastro_motorista.png', (60, 120, 180), 'circulo'),
    ('cadastro_login.png', (120, 120, 40), 'circulo'),
    ('add_grupos_veiculos.png', (40, 90, 200), 'cruz'),
    ('cadastro_acao_embarcada.png', (170, 90, 30), 'seta'),
    ('cadastro_layout_macro.png', (80, 80, 150), 'barras'),
    ('cadastro_grupo_comando.png', (130, 50, 50), 'barras'),
    ('cadastro_layout_kb70.png', (50, 110, 110), 'barras'),
    ('desenhar-area-online.png', (60, 150, 60), 'cruz'),
    ('232.png', (150, 60, 150), 'seta'),
    ('RotaEmbarcada/MenuCadRotaEmbarcada.png', (60, 60, 60), 'seta'),
    ('editar.png', (200, 170, 40), 'barras'),
    ('adicionar.png', (40, 140, 60), 'cruz'),
    ('excluir.png', (190, 40, 40), 'barras'),
    ('salvar.png', (40, 90, 170), 'circulo'),
    ('adicionar-grupo-veiculos8.png', (40, 90, 200), 'seta'),
    ('embarque_motorista.png', (60, 120, 180), 'seta'),
    ('config_grupo_pontos.png', (160, 60, 120), 'barras'),
    ('layout_pontos.png', (160, 60, 120), 'cruz'),
    ('grupo_areas_qzt.png', (40, 150, 120), 'circulo'),
    ('cadastro_grupo_motorista.png', (60, 120, 180), 'cruz'),
    ('cadastro_macro_kb70_upload.png', (50, 110, 110), 'seta'),
    ('cadastro_ponto_referencia_upload.png', (160, 60, 120), 'seta'),
    ('config_grupo_areas_qzt.png', (40, 150, 120), 'barras'),
    ('layout_areas_qzt.png', (40, 150, 120), 'cruz'),
    ('tempoDirecaoMacro.png', (180, 100, 30), 'barras'),
    ('tempoDirecao_agendar.png', (180, 100, 30), 'circulo'),
    ('tempoDirecao_feriado.png', (180, 100, 30), 'cruz'),
    ('tempoDirecao_relatorio.png', (180, 100, 30), 'seta'),
    # Written as PNG under the names the program uses; the image reader goes by content.
    ('justificativa_add.gif', (100, 140, 40), 'cruz'),
    ('time.gif', (100, 100, 100), 'circulo'),
    ('relatorio_ultimas_notas.png', (90, 90, 90), 'barras'),
    # The vehicle window's tabs, buttons and accessories.
    ('ok.png', (40, 140, 60), 'circulo'),
    ('veiculo_mapa.png', (40, 90, 200), 'barras'),
    ('cam1111.png', (90, 90, 110), 'circulo'),
    ('satelital.png', (30, 110, 180), 'seta'),
    ('camera.png', (90, 90, 110), 'cruz'),
    ('234.png', (190, 40, 40), 'cruz'),
    ('-234.png', (150, 150, 150), 'cruz'),
    # The grid: a free-text satellite report on the date cell, and the event-video states.
    ('TxtLivre.png', (40, 140, 150), 'barras'),
    ('video.png', (40, 150, 60), 'seta'),
    ('videoCinza.png', (140, 140, 140), 'seta'),
    # The filter tool bar and the occurrence summaries' kinds.
    ('filtrar.png', (40, 110, 180), 'seta'),
    ('filtrar_limpar.png', (150, 150, 150), 'cruz'),
    ('resumo_panico.png', (210, 30, 30), 'circulo'),
    ('resumo_macro_kb60.png', (110, 90, 40), 'barras'),
    # The product picture of the look-and-feel notice.
    ('velto.png', (40, 90, 160), 'circulo'),
    # Dialog buttons: cancel and close.
    ('cancelar.png', (190, 40, 40), 'cruz'),
    ('fechar.png', (120, 120, 130), 'cruz'),
    ('print.png', (70, 70, 90), 'folha'),
    ('rel_pg_ini.png', (40, 90, 200), 'inicio'),
    ('rel_pg_ant.png', (40, 90, 200), 'esquerda'),
    ('rel_pg_prox.png', (40, 90, 200), 'direita'),
    ('rel_pg_ult.png', (40, 90, 200), 'fim'),
    ('rel_zoom_mais.png', (40, 140, 60), 'cruz'),
    ('rel_zoom_menos.png', (190, 40, 40), 'menos'),
    ('relatorio_motorista.png', (60, 120, 180), 'barras'),
    # The map's tool bar and its save dialogs.
    ('cadastro_area.png', (60, 150, 60), 'barras'),
    ('cadastro_rota.png', (200, 80, 40), 'barras'),
    ('cadastro_area_qzt.png', (40, 150, 120), 'barras'),
    ('zoom_in.png', (40, 90, 200), 'cruz'),
    ('zoom_out.png', (40, 90, 200), 'circulo'),
    ('zoom_selecao.png', (40, 90, 200), 'barras'),
    ('desenhar_ponto_referencia.png', (160, 60, 120), 'cruz'),
    ('desenhar_area.png', (60, 150, 60), 'cruz'),
    ('desenhar_rota.png', (200, 80, 40), 'cruz'),
    ('desenhar_area_qzt.png', (40, 150, 120), 'cruz'),
    ('inserir_novo_ponto.png', (200, 80, 40), 'circulo'),
    ('salvar_mapa.png', (60, 60, 160), 'seta'),
    ('editar_mapa.png', (200, 170, 40), 'cruz'),
    ('distancia.png', (110, 80, 160), 'barras'),
    ('centralizar.png', (190, 40, 40), 'circulo'),
    ('hand_open.png', (150, 110, 30), 'circulo'),
    ('visualizar_veiculos.png', (30, 110, 180), 'circulo'),
    ('visualizar_pontos_referencia.png', (160, 60, 120), 'circulo'),
    ('visualizar_areas.png', (60, 150, 60), 'circulo'),
    ('visualizar_areas_qzt.png', (40, 150, 120), 'circulo'),
    ('visualizar_botoes_direcao.png', (90, 90, 110), 'seta'),
    ('visualizar_barra_status.png', (90, 90, 110), 'barras'),
    ('mapa_exibir.png', (50, 150, 80), 'seta'),
    ('mapa_remover.png', (190, 90, 40), 'barras'),
    ('pesquisar_endereco.png', (30, 110, 180), 'circulo'),
    # The online area register and its import.
    ('importar-area.png', (40, 110, 170), 'seta'),
    ('copy.png', (90, 90, 150), 'barras'),
    ('replace.png', (200, 130, 30), 'seta'),
    ('filtrarlimpar.png', (150, 150, 150), 'cruz'),
    # The embeddable routes: the hint picture, opening the drawing, sending to vehicles.
    ('517i.png', (40, 110, 200), 'circulo'),
    ('RotaEmbarcada/AbrirMapa.png', (50, 150, 80), 'cruz'),
    ('embarcar.png', (40, 140, 60), 'seta'),
    ('desembarcar.png', (190, 90, 40), 'seta'),
    # The settings dialog: binding logins to an IP profile, and the partner branding.
    ('conectado.png', (40, 140, 60), 'seta'),
    ('marca-parceira.png', (120, 60, 140), 'circulo'),
    # The server log viewer's report format.
    ('rel_html.png', (200, 100, 30), 'folha'),
]

# The vehicle icons of the map, one per colour the vehicle-icon dialog offers (0 is above).
CORES_VEICULO = [
    (200, 40, 40), (40, 150, 60), (230, 190, 30), (240, 130, 20), (130, 60, 170),
    (30, 170, 190), (220, 90, 160), (120, 80, 40), (90, 90, 90), (20, 20, 20),
]
for _n, _cor in enumerate(CORES_VEICULO, start=1):
    EMBLEMAS.append(('veiculo_%d.png' % _n, _cor, 'circulo'))


# The grid's function menu: its command entries, then each device code's pictures, coloured
# for switching on (or inhibiting) and grey, under the negated code, for switching off.
EMBLEMAS += [
    ('panico_teste.png', (200, 60, 40), 'circulo'),
    ('panico_off.png', (150, 150, 150), 'circulo'),
    ('bloqueio_on.png', (190, 40, 40), 'barras'),
    ('bloqueio_off.png', (40, 140, 60), 'barras'),
    ('pausar_gprs.png', (90, 90, 110), 'barras'),
    ('texto_livre_teclado.png', (40, 140, 150), 'barras'),
    ('tempo_envio_posicoes.png', (180, 100, 30), 'circulo'),
    ('tempo_report_satelital.png', (30, 110, 180), 'circulo'),
    ('tempo_parado.png', (180, 100, 30), 'barras'),
    ('velocidade_maxima.png', (190, 40, 40), 'seta'),
    ('operacao_on.png', (40, 140, 60), 'seta'),
    ('operacao_off.png', (190, 40, 40), 'seta'),
    ('relatorio_layout_atual.png', (90, 90, 90), 'cruz'),
    ('relatorio_mensagens.png', (60, 60, 160), 'barras'),
    ('relatorio_operacao.png', (60, 60, 160), 'seta'),
    ('relatorio_imagens.png', (60, 60, 160), 'circulo'),
    ('requisitar_posicao.png', (40, 90, 200), 'seta'),
    ('ativar_analise_referencia.png', (40, 140, 60), 'cruz'),
    ('desativar_analise_referencia.png', (150, 150, 150), 'cruz'),
    ('cancelar_comando.png', (190, 40, 40), 'cruz'),
    ('inibir_todos_sensores.png', (200, 150, 20), 'barras'),
    ('desinibir_todos_sensores.png', (150, 150, 150), 'barras'),
    ('inserir_nota.png', (200, 170, 40), 'cruz'),
    ('requisitar_imagem.png', (90, 90, 110), 'seta'),
    ('ultima_imagem.png', (90, 90, 110), 'barras'),
    ('horimetro.png', (110, 80, 160), 'circulo'),
    ('odometro.png', (110, 80, 160), 'barras'),
    ('senha_coacao.png', (200, 150, 20), 'cruz'),
    ('reset_estado_alarme.png', (200, 60, 40), 'barras'),
    ('undo_estado_alarme.png', (200, 60, 40), 'seta'),
    ('cadastro_ponto_referencia.png', (160, 60, 120), 'cruz'),
    ('criar_rota_pontos_atuais.png', (60, 150, 60), 'seta'),
    # The driver register and its editor.
    ('motorista.png', (60, 120, 180), 'circulo'),
    ('10.png', (110, 80, 160), 'circulo'),
    ('loading.png', (40, 120, 170), 'circulo'),
    # The driver-terminal macro editors.
    ('cadastro_macro_kb70.png', (50, 110, 110), 'cruz'),
    ('macro_vlqr.png', (150, 110, 30), 'cruz'),
    # The vehicle picker's embark and disembark buttons.
    ('enviar_dados.png', (40, 110, 180), 'direita'),
    # The name prompt's OK button.
    ('save.png', (40, 90, 170), 'circulo'),
]
SAIDAS_MENU = (240, 228, 197, 245, 252, 253, 254, 232, 211, 233)
SENSORES_MENU = (196, 206, 207, 227, 229, 231, 241, 242, 243, 246, 247, 248, 249, 250, 251)
_ja = {nome for nome, _, _ in EMBLEMAS}
for _codigo in SAIDAS_MENU + SENSORES_MENU:
    _marca = 'seta' if _codigo in SAIDAS_MENU else 'cruz'
    for _nome, _cor in (('%d.png' % _codigo, (40, 120, 170) if _marca == 'seta' else (200, 120, 30)),
                        ('-%d.png' % _codigo, (150, 150, 150))):
        if _nome not in _ja:
            EMBLEMAS.append((_nome, _cor, _marca))


# The vehicle window's accessories on the serial ports, one picture per device code: driver
# terminals and keyboards.
ACESSORIOS_SERIAIS = (202, 203, 224, 235, 236, 238, 239)
_ja = {nome for nome, _, _ in EMBLEMAS}
for _codigo in ACESSORIOS_SERIAIS:
    if '%d.png' % _codigo not in _ja:
        EMBLEMAS.append(('%d.png' % _codigo, (70, 100, 150), 'barras'))


def lampada(cor):
    """A round status light: on in its colour, off in grey."""
    def pintar(x, y):
        if dentro_circulo(x, y, 0.5, 0.5, 0.36):
            if dentro_circulo(x, y, 0.42, 0.42, 0.1):
                return (255, 255, 255, 160)
            return cor + (255,)
        return TRANSPARENTE
    return pintar


def marcador_centro(x, y):
    # A small vehicle marker in the middle of a clear square laid over a map picture.
    if dentro_circulo(x, y, 0.5, 0.5, 0.035):
        return (200, 40, 40, 255)
    if dentro_circulo(x, y, 0.5, 0.5, 0.05):
        return (255, 255, 255, 255)
    return TRANSPARENTE


if __name__ == '__main__':
    png('rutaplena.png', 64, rutaplena)
    png('0.png', 16, vazio)
    png('download.png', 48, download)
    png('chat_01.png', 32, chat)
    png('ativado.png', 16, lampada((40, 170, 60)))
    png('desativado.png', 16, lampada((150, 150, 150)))
    png('veiculo250px.png', 250, marcador_centro)
    import os
    for nome, cor, marca in EMBLEMAS:
        if os.path.dirname(nome):
            os.makedirs(os.path.dirname(nome), exist_ok=True)
        png(nome, 32, emblema(cor, marca))
