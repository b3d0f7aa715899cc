// Writes the application icon of the desktop from the program's own product picture: the SVG and
// one PNG for each size given. Run at build time: icon-maker OUTDIR NAME SIZE...
//   OUTDIR/NAME.svg and OUTDIR/SIZExSIZE/NAME.png

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPixmap>
#include <cstdio>

#include "controls/Icons.h"

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s OUTDIR NAME SIZE...\n", argv[0]);
    return 2;
  }
  // Drawing needs no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString outDir = QString::fromLocal8Bit(argv[1]);
  const QString name = QString::fromLocal8Bit(argv[2]);
  QFile svg(outDir + "/" + name + ".svg");
  if (!QDir().mkpath(outDir) || !svg.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      svg.write(ProductIconSvg().toUtf8()) < 0) {
    std::fprintf(stderr, "icon-maker: cannot write %s\n", qPrintable(svg.fileName()));
    return 1;
  }
  svg.close();
  for (int i = 3; i < argc; ++i) {
    const int size = QString::fromLocal8Bit(argv[i]).toInt();
    const QString dir = outDir + QStringLiteral("/%1x%1").arg(size);
    const QString file = dir + "/" + name + ".png";
    const QPixmap picture = TavruneIconPixmap(kIconProduct, size);
    if (size <= 0 || picture.isNull() || !QDir().mkpath(dir) || !picture.save(file, "PNG")) {
      std::fprintf(stderr, "icon-maker: cannot write %s\n", qPrintable(file));
      return 1;
    }
  }
  return 0;
}
