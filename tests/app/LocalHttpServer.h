#pragma once
// A one-file web server on 127.0.0.1 for the update check tests: it answers every request with a
// prepared response, or keeps silent, or stops after the headers. Nothing leaves the machine.

#include <QByteArray>
#include <QTcpServer>
#include <QTcpSocket>

class CLocalHttpServer : public QTcpServer {
 public:
  enum class Mode { kAnswer, kSilent, kHeadersOnly };

  CLocalHttpServer() {
    listen(QHostAddress::LocalHost, 0);
    connect(this, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = nextPendingConnection()) {
        ++connections;
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
          request += socket->readAll();
          if (!request.contains("\r\n\r\n")) return;
          if (mode == Mode::kSilent) return;
          if (mode == Mode::kHeadersOnly) {
            socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 100\r\n\r\n2|7|");
            return;
          }
          socket->write(response);
          socket->disconnectFromHost();
        });
      }
    });
  }

  // A complete response with the status line and the body.
  void Answer(int status, const QByteArray& body, const char* type = "text/plain") {
    mode = Mode::kAnswer;
    response = "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Not Found") +
               "\r\nContent-Type: " + type + "\r\nContent-Length: " + QByteArray::number(body.size()) +
               "\r\nConnection: close\r\n\r\n" + body;
  }
  QString Url() const { return QStringLiteral("http://127.0.0.1:%1/version/tavrune_version.txt").arg(serverPort()); }

  Mode mode = Mode::kAnswer;
  QByteArray response;
  QByteArray request;
  int connections = 0;
};
