#include <QApplication>
#include <QLabel>

#include "engine/Language.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QLabel label(QString::fromStdString("Tavrune Sudoku 2.6b"));
  label.setWindowTitle(QStringLiteral("Tavrune Sudoku"));
  label.resize(400, 200);
  label.show();
  return app.exec();
}
