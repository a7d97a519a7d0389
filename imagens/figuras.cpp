// Build tool: draws the pictures of imagens/figuras.txt that are not plain theme icons.
//   velto_figuras TEMA SAIDA (NOME TAMANHO ORIGEM)...
// TEMA holds the theme icons already rendered as ICONE-TAMANHO.png; each drawing is written
// to SAIDA/NOME.
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

namespace {

// Returns a square, fully transparent canvas. A new QImage holds uninitialised pixels, so the fill
// must come before a painter draws on part of it. A size of zero gives a null image, which main
// counts as a failure.
QImage telaVazia(int tamanho)
{
    QImage imagem(tamanho, tamanho, QImage::Format_ARGB32_Premultiplied);
    imagem.fill(Qt::transparent);
    return imagem;
}

// Render hints belong to one painter, so each function that opens a painter calls this on it
// first. The smooth transform matters when a bitmap is drawn turned, as in girar.
void suavizar(QPainter &p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// An outline that stays visible on the map's light background, also around white and
// yellow fills.
QColor contorno(const QColor &cor)
{
    // Lightness runs from 0 to 255. White (255) gets the dark grey, while pure red (about 127)
    // gets its own hue with the brightness divided by 2.2, about (116, 0, 0).
    return cor.lightness() > 150 ? QColor(0x30, 0x30, 0x30) : cor.darker(220);
}

// An icon name led by "~" gives the icon mirrored, so that the badge's corner leaves its
// detail free.
QImage iconeDoTema(const QString &tema, const QString &icone, int tamanho)
{
    // The mark is stripped before the path is built: "~nome" at size 24 reads nome-24.png and
    // flips it left to right.
    const bool espelhado = icone.startsWith(QLatin1Char('~'));
    const QString nome = espelhado ? icone.mid(1) : icone;
    const QString caminho = QDir(tema).filePath(QStringLiteral("%1-%2.png").arg(nome).arg(tamanho));
    QImage imagem(caminho);
    // A missing icon doesn't stop the run. The null image stays null through the mirroring, the
    // conversion and the drawing functions, until main reports the picture and counts it.
    if (imagem.isNull())
        std::fprintf(stderr, "velto_figuras: %s not found\n", qPrintable(caminho));
    if (espelhado)
        imagem = imagem.mirrored(true, false);
    // desligado reads the pixels as 32-bit QRgb values, so the format must be fixed here whatever
    // the PNG held.
    return imagem.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Turns the icon about its centre, clockwise for positive degrees because y grows downwards. The
// canvas keeps the icon's width on both sides, so the icon should be square, and what turns past
// the edges is cut off.
QImage girar(const QImage &icone, qreal graus)
{
    QImage imagem = telaVazia(icone.width());
    QPainter p(&imagem);
    suavizar(p);
    const qreal meio = icone.width() / 2.0;
    // The last transform set is the first applied to a point: the centre moves to the origin, the
    // turn happens there, and the first translate moves it back. In another order the icon would
    // swing around a corner.
    p.translate(meio, meio);
    p.rotate(graus);
    p.translate(-meio, -meio);
    p.drawImage(0, 0, icone);
    return imagem;
}

// The bottom right quarter of the picture, drawn in half a pixel. At size 24 it runs from 12.5 to
// 23.5, so a one-pixel pen centred on its edge ends exactly at 24 and isn't cut.
QRectF cantoDoSelo(int tamanho)
{
    const qreal lado = tamanho * 0.5;
    return QRectF(tamanho - lado, tamanho - lado, lado, lado).adjusted(0.5, 0.5, -0.5, -0.5);
}

// Switched on: the device's icon with a filled badge holding the "on" bar of a power switch.
QImage ligado(const QImage &icone, const QColor &cor)
{
    QImage imagem = icone;
    QPainter p(&imagem);
    suavizar(p);
    const QRectF selo = cantoDoSelo(imagem.width());
    p.setPen(QPen(Qt::white, 1.0));
    p.setBrush(cor);
    p.drawEllipse(selo);
    // The floor keeps the bar readable in small pictures: at size 16 the badge is 7 wide and 16%
    // would be 1.12, so 1.5 is used; at size 24 it is 1.76.
    const qreal largura = qMax(1.5, selo.width() * 0.16);
    p.setPen(QPen(Qt::white, largura, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(selo.center().x(), selo.top() + selo.height() * 0.25),
               QPointF(selo.center().x(), selo.bottom() - selo.height() * 0.25));
    return imagem;
}

// Switched off: the icon faded to grey, with a hollow badge crossed by a slash.
QImage desligado(const QImage &icone)
{
    QImage cinza = icone;
    // The pixels are changed before the painter opens, so the badge is drawn at full strength over
    // the faded icon. Reading a scan line as QRgb relies on the 32-bit format that iconeDoTema
    // returns.
    for (int y = 0; y < cinza.height(); ++y) {
        auto *linha = reinterpret_cast<QRgb *>(cinza.scanLine(y));
        for (int x = 0; x < cinza.width(); ++x) {
            const int a = qAlpha(linha[x]);
            const int g = qMin(a, qGray(linha[x]) / 2 + a / 3);
            linha[x] = qRgba(g, g, g, a * 11 / 20);
        }
    }
    QPainter p(&cinza);
    suavizar(p);
    const QRectF selo = cantoDoSelo(cinza.width());
    const QColor traco(0x70, 0x70, 0x70);
    const qreal largura = qMax(1.5, selo.width() * 0.14);
    p.setPen(QPen(traco, largura));
    p.setBrush(Qt::white);
    // A pen is centred on its path, so the ring is drawn in by half its width to keep its outer
    // edge inside the badge.
    p.drawEllipse(selo.adjusted(largura / 2, largura / 2, -largura / 2, -largura / 2));
    p.setPen(QPen(traco, largura, Qt::SolidLine, Qt::RoundCap));
    // The slash starts and ends 30% in from two opposite corners of the badge's square, which
    // keeps it within the ring: at size 24 the badge is 11 wide and m is 3.3.
    const qreal m = selo.width() * 0.3;
    p.drawLine(selo.topRight() + QPointF(-m, m), selo.bottomLeft() + QPointF(m, -m));
    return cinza;
}

// A status light: the colour says the state, the shape tells it apart without colour.
QImage luz(const QColor &cor, const QString &forma, int tamanho)
{
    QImage imagem = telaVazia(tamanho);
    QPainter p(&imagem);
    suavizar(p);
    // The border is a twelfth of the size but at least one pixel. At size 24 it is 2, the area
    // runs from 2 to 22, and the pen's outer edge falls at 1, inside the picture.
    const qreal borda = qMax(1.0, tamanho / 12.0);
    const QRectF area = QRectF(0, 0, tamanho, tamanho).adjusted(borda, borda, -borda, -borda);
    p.setPen(QPen(contorno(cor), borda));
    p.setBrush(cor);
    if (forma == QLatin1String("quadrado")) {
        // Drawn in by one more border than the disc, since a square fills its corners: at size 24
        // it is 16 wide against the disc's 20, and covers 256 square pixels against about 314.
        p.drawRect(area.adjusted(borda, borda, -borda, -borda));
    } else if (forma == QLatin1String("losango")) {
        const QPointF c = area.center();
        const qreal r = area.width() / 2;
        p.drawPolygon(QPolygonF(
            {c + QPointF(0, -r), c + QPointF(r, 0), c + QPointF(0, r), c + QPointF(-r, 0)}));
    } else if (forma == QLatin1String("anel")) {
        // The ring replaces the outline pen and the fill set above: its colour is in the stroke
        // alone, 3.2 wide at size 24, and the middle stays transparent apart from the slash.
        p.setPen(QPen(cor.darker(130), borda * 1.6));
        p.setBrush(Qt::NoBrush);
        const QRectF anel = area.adjusted(borda / 2, borda / 2, -borda / 2, -borda / 2);
        p.drawEllipse(anel);
        p.drawLine(anel.center() + QPointF(anel.width() * 0.35, -anel.height() * 0.35),
                   anel.center() + QPointF(-anel.width() * 0.35, anel.height() * 0.35));
    } else {
        // The disc is also the fallback: a shape word that none of the tests above knows ends here
        // without an error.
        p.drawEllipse(area);
        // A highlight makes it read as a lit lamp.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 150));
        p.drawEllipse(QRectF(area.left() + area.width() * 0.22, area.top() + area.height() * 0.2,
                             area.width() * 0.3, area.height() * 0.3));
    }
    return imagem;
}

// A car seen from above, nose up: body, glass, wheels and headlights.
void desenharVeiculo(QPainter &p, const QRectF &quadro, const QColor &cor)
{
    // All measures derive from the frame's width, so the frame must be square. For a frame 100
    // wide the body is 52 by 92, centred, with 4 left free above and below.
    const qreal lado = quadro.width();
    const qreal larg = lado * 0.52;
    const qreal alt = lado * 0.92;
    const QRectF corpo(quadro.center().x() - larg / 2, quadro.center().y() - alt / 2, larg, alt);
    const qreal traco = qMax(1.0, lado / 20.0);

    // Wheels stand out of the body on both sides.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    const qreal rodaL = lado * 0.12;
    const qreal rodaA = lado * 0.2;
    // Front and rear pairs lie at equal distances from the body's ends. The body is painted
    // afterwards and covers the inner 55% of each wheel, so this must come before it.
    for (const qreal y : {corpo.top() + alt * 0.14, corpo.bottom() - alt * 0.14 - rodaA}) {
        p.drawRoundedRect(QRectF(corpo.left() - rodaL * 0.45, y, rodaL, rodaA), 1, 1);
        p.drawRoundedRect(QRectF(corpo.right() - rodaL * 0.55, y, rodaL, rodaA), 1, 1);
    }

    p.setPen(QPen(contorno(cor), traco));
    p.setBrush(cor);
    p.drawRoundedRect(corpo, larg * 0.32, larg * 0.32);

    // Windscreen (wide, near the nose) and rear window: the direction reads at a glance.
    const QColor vidro(0x2c, 0x3e, 0x50);
    p.setPen(Qt::NoPen);
    p.setBrush(vidro);
    const qreal topoPara = corpo.top() + alt * 0.24;
    QPainterPath parabrisa;
    // The glass is a trapezoid, narrower on the nose side: its front edge is set in by 20% of the
    // body's width on each side, its rear edge by 12%.
    parabrisa.moveTo(corpo.left() + larg * 0.12, topoPara + alt * 0.14);
    parabrisa.lineTo(corpo.left() + larg * 0.2, topoPara);
    parabrisa.lineTo(corpo.right() - larg * 0.2, topoPara);
    parabrisa.lineTo(corpo.right() - larg * 0.12, topoPara + alt * 0.14);
    parabrisa.closeSubpath();
    p.drawPath(parabrisa);
    p.drawRect(
        QRectF(corpo.left() + larg * 0.2, corpo.bottom() - alt * 0.2, larg * 0.6, alt * 0.08));

    p.setBrush(QColor(0xff, 0xe0, 0x60));
    const qreal farol = larg * 0.2;
    p.drawEllipse(QRectF(corpo.left() + larg * 0.12, corpo.top() + traco, farol, farol * 0.7));
    p.drawEllipse(
        QRectF(corpo.right() - larg * 0.12 - farol, corpo.top() + traco, farol, farol * 0.7));
}

// A truck seen from above, nose up: a short cab with its windscreen, then the long body.
void desenharCaminhao(QPainter &p, const QRectF &quadro, const QColor &cor)
{
    const qreal lado = quadro.width();
    const qreal larg = lado * 0.5;
    const qreal esquerda = quadro.center().x() - larg / 2;
    const qreal traco = qMax(1.0, lado / 20.0);
    // In a frame 100 wide the cab spans 3 to 30 and the body 35 to 97. The outline there is 5 wide
    // and reaches 2.5 beyond, to 99.5, so raising any of these shares can cut the truck off.
    const QRectF cabine(esquerda, quadro.top() + lado * 0.03, larg, lado * 0.27);
    const QRectF bau(esquerda - lado * 0.02, cabine.bottom() + lado * 0.05, larg + lado * 0.04,
                     lado * 0.62);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x20, 0x20, 0x20));
    const qreal rodaL = lado * 0.1;
    const qreal rodaA = lado * 0.14;
    for (const qreal y : {cabine.top() + lado * 0.08, bau.bottom() - rodaA - lado * 0.03}) {
        p.drawRect(QRectF(esquerda - rodaL * 0.6, y, rodaL, rodaA));
        p.drawRect(QRectF(esquerda + larg - rodaL * 0.4, y, rodaL, rodaA));
    }

    p.setPen(QPen(contorno(cor), traco));
    p.setBrush(cor);
    p.drawRoundedRect(cabine, larg * 0.2, larg * 0.2);
    // Only the brush changes; the outline pen set for the cab stays in force for the body.
    p.setBrush(cor.lighter(115));
    p.drawRect(bau);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2c, 0x3e, 0x50));
    p.drawRect(QRectF(cabine.left() + larg * 0.15, cabine.top() + cabine.height() * 0.22,
                      larg * 0.7, cabine.height() * 0.3));
}

QImage veiculo(const QColor &cor, int tamanho, bool caminhao)
{
    QImage imagem = telaVazia(tamanho);
    QPainter p(&imagem);
    suavizar(p);
    const QRectF quadro(0, 0, tamanho, tamanho);
    if (caminhao)
        desenharCaminhao(p, quadro, cor);
    else
        desenharVeiculo(p, quadro, cor);
    return imagem;
}

// The vehicle window's map picture: a marker in the middle of a clear square laid over it.
QImage marcador(int tamanho)
{
    QImage imagem = telaVazia(tamanho);
    QPainter p(&imagem);
    suavizar(p);
    // The car has a fixed size and doesn't scale with the picture. The disc around it has a radius
    // of 23.8 plus half the pen, 49.6 across in all, so a picture under 50 pixels cuts it.
    const qreal lado = 28;
    const QPointF c(tamanho / 2.0, tamanho / 2.0);
    p.setPen(QPen(QColor(0xd2, 0x28, 0x28, 160), 2));
    p.setBrush(QColor(255, 255, 255, 110));
    p.drawEllipse(c, lado * 0.85, lado * 0.85);
    desenharVeiculo(p, QRectF(c.x() - lado / 2, c.y() - lado / 2, lado, lado),
                    QColor(0xd2, 0x28, 0x28));
    return imagem;
}

// Picks the drawing from an ORIGEM such as "girar:icone:90" or "luz:red:anel": a type, then its
// arguments, split at colons. The number of parts must match the type, except for marcador, which
// ignores extra ones.
QImage desenhar(const QString &tema, const QString &origem, int tamanho)
{
    const QStringList partes = origem.split(QLatin1Char(':'));
    const QString &tipo = partes.at(0);
    if (tipo == QLatin1String("girar") && partes.size() == 3)
        return girar(iconeDoTema(tema, partes.at(1), tamanho), partes.at(2).toDouble());
    if (tipo == QLatin1String("ligado") && partes.size() == 3)
        return ligado(iconeDoTema(tema, partes.at(1), tamanho), QColor(partes.at(2)));
    if (tipo == QLatin1String("desligado") && partes.size() == 2)
        return desligado(iconeDoTema(tema, partes.at(1), tamanho));
    if (tipo == QLatin1String("luz") && partes.size() == 3)
        return luz(QColor(partes.at(1)), partes.at(2), tamanho);
    if ((tipo == QLatin1String("veiculo") || tipo == QLatin1String("caminhao"))
        && partes.size() == 2)
        return veiculo(QColor(partes.at(1)), tamanho, tipo == QLatin1String("caminhao"));
    if (tipo == QLatin1String("marcador"))
        return marcador(tamanho);
    // An unknown type or a wrong number of parts gives a null image, which main reports as a
    // failure.
    return {};
}

} // namespace

// Creates no application object, so the drawing must stay on QImage; a QPixmap would need one.
int main(int argc, char *argv[])
{
    // After the program name and two folders the arguments come in threes: 6 in argc is one
    // picture, 5 is an error, and 3 is a valid run that draws nothing.
    if (argc < 3 || (argc - 3) % 3 != 0) {
        std::fprintf(stderr, "usage: velto_figuras TEMA SAIDA (NOME TAMANHO ORIGEM)...\n");
        return 2;
    }
    const QString tema = QString::fromLocal8Bit(argv[1]);
    const QDir saida(QString::fromLocal8Bit(argv[2]));
    int falhas = 0;
    for (int i = 3; i < argc; i += 3) {
        const QString nome = QString::fromLocal8Bit(argv[i]);
        const int tamanho = QString::fromLocal8Bit(argv[i + 1]).toInt();
        const QImage imagem = desenhar(tema, QString::fromLocal8Bit(argv[i + 2]), tamanho);
        const QString caminho = saida.filePath(nome);
        // NOME may hold subfolders, and saving an image doesn't create them.
        QDir().mkpath(QFileInfo(caminho).path());
        if (imagem.isNull() || !imagem.save(caminho, "PNG")) {
            std::fprintf(stderr, "velto_figuras: cannot draw %s (%s)\n", argv[i], argv[i + 2]);
            // One failure doesn't stop the others: the rest are still drawn, and the exit code 1
            // tells the caller at the end.
            ++falhas;
        }
    }
    return falhas == 0 ? 0 : 1;
}
