#include "controls/HoverSound.h"

#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <QWidget>
#include <utility>

#if defined(TAVRUNE_HAVE_MULTIMEDIA)
#include <QSoundEffect>
#include <QUrl>
#endif

namespace {

class CHoverFilter : public QObject {
 public:
  CHoverFilter(QWidget* widget, std::function<bool()> when) : QObject(widget), m_when(std::move(when)) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Enter && (!m_when || m_when())) {
      ++m_nRequests;
      PlayHoverSound();
    }
    return QObject::eventFilter(watched, event);
  }
  int Requests() const { return m_nRequests; }

 private:
  std::function<bool()> m_when;
  int m_nRequests = 0;
};

bool CanPlay() {
  // The tests and the command line run without a screen; they must never reach for a sound card.
  const QString platform = QGuiApplication::platformName();
  return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

}  // namespace

void PlaySoundOnHover(QWidget* widget, std::function<bool()> when) {
  if (!widget) return;
  widget->installEventFilter(new CHoverFilter(widget, std::move(when)));
}

int HoverSoundRequests(const QWidget* widget) {
  const auto* filter = widget ? widget->findChild<const CHoverFilter*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
  return filter ? filter->Requests() : 0;
}

void PlayHoverSound() {
  if (!CanPlay()) return;
#if defined(TAVRUNE_HAVE_MULTIMEDIA)
  QCoreApplication* app = QCoreApplication::instance();
  if (!app) return;
  // One effect for the whole program, owned by the application so that it goes with it.
  auto* effect = app->findChild<QSoundEffect*>(QStringLiteral("tavruneHoverSound"));
  if (!effect) {
    effect = new QSoundEffect(app);
    effect->setObjectName(QStringLiteral("tavruneHoverSound"));
    effect->setSource(QUrl(QStringLiteral("qrc:/sounds/hover.wav")));
    effect->setVolume(0.5f);
  }
  effect->play();
#endif
}
