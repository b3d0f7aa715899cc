/*
 * Decodes a resource or a memory block into an image and derives its physical size from the pixels
 * and the stated resolution. That size is the fixed reference: Load, UpdateSizeOnDC and Show each
 * convert it to pixels for the dots per inch they work with. Width and height hold the result of
 * the latest load or update; Show leaves them alone.
 */
#include "controls/ExtPicture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <cmath>

#include "engine/Host.h"

namespace {

constexpr int kHimetricPerInch = 2540;
constexpr int kScreenDpi = 96;
constexpr const char* kErrorCaption = "CExtPicture Error";

// The picture's own resolution; pictures that state none are taken at screen resolution.
int DotsPerInch(int dotsPerMetre) {
  // 3780 dots per metre times 0.0254 is 96.01, so 96.
  const int dpi = static_cast<int>(std::lround(dotsPerMetre * 0.0254));
  return dpi > 0 ? dpi : kScreenDpi;
}

}  // namespace

CExtPicture::CExtPicture() = default;
CExtPicture::~CExtPicture() { FreePictureData(); }

int CExtPicture::MulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const long long product = static_cast<long long>(a) * b;
  // Half the divisor is added to the magnitude before dividing: -5 * 1 / 2 gives (5 + 1) / 2 = 3,
  // then -3. The 64-bit product keeps large factors from overflowing.
  const long long half = (c < 0 ? -c : c) / 2;
  const bool negative = (product < 0) != (c < 0);
  const long long magnitude = ((product < 0 ? -product : product) + half) / (c < 0 ? -c : c);
  return static_cast<int>(negative ? -magnitude : magnitude);
}

void CExtPicture::ShowError(const char* text) {
  // These are the class's own fixed English texts, under a caption of their own when the host can
  // show one.
  EngineHost().MessageBoxWithCaption(text, kErrorCaption, MB_OK | MB_ICONERROR);
}

bool CExtPicture::Load(unsigned id, const QString& type) {
  FreePictureData();
  QFile resource(QStringLiteral(":/%1/%2").arg(type).arg(id));
  if (!resource.exists()) {
    ShowError("FindResource() Failed\t");
    return false;
  }
  if (!resource.open(QIODevice::ReadOnly)) {
    ShowError("LoadResource() Failed\t");
    return false;
  }
  const QByteArray bytes = resource.readAll();
  if (bytes.isEmpty()) {
    ShowError("LockResource() Failed\t");
    return false;
  }
  const bool loaded =
      LoadPictureData(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size()));
  m_nResourceSize = static_cast<std::uint32_t>(bytes.size());
  // LoadPictureData leaves these in hundredths of a millimetre; here they become pixels at 96 dots
  // per inch. After a failed decode m_himetric is -1 by -1, which rounds to 0.
  m_nHeight = MulDiv(m_himetric.height(), kScreenDpi, kHimetricPerInch);
  m_nWidth = MulDiv(m_himetric.width(), kScreenDpi, kHimetricPerInch);
  return loaded;
}

bool CExtPicture::LoadPictureData(const std::uint8_t* data, std::size_t size) {
  QByteArray block;
  try {
    block = QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  } catch (const std::bad_alloc&) {
    ShowError("Can not allocate enough memory\t");
    return false;
  }
  QBuffer stream(&block);
  if (!stream.open(QIODevice::ReadOnly)) return false;
  QImageReader reader(&stream);
  QImage picture = reader.read();
  if (picture.isNull()) {
    ShowError("IPicture interface is not supported\t");
    return false;
  }
  // Members change only from here on, so a failed decode keeps the picture held before the call.
  m_picture = std::move(picture);
  // 300 pixels at 96 dots per inch give 300 * 2540 / 96 = 7937.5, rounded to 7938.
  m_himetric = QSize(MulDiv(m_picture.width(), kHimetricPerInch, DotsPerInch(m_picture.dotsPerMeterX())),
                     MulDiv(m_picture.height(), kHimetricPerInch, DotsPerInch(m_picture.dotsPerMeterY())));
  m_nWidth = m_himetric.width();
  m_nHeight = m_himetric.height();
  return true;
}

bool CExtPicture::Show(QPainter& painter, int left, int top, int width, int height, int xPercent, int yPercent) const {
  if (m_picture.isNull()) return false;
  QPaintDevice* device = painter.device();
  if (!painter.isActive() || !device) {
    ShowError("Can not allocate enough memory\t");
    return false;
  }
  const int deviceWidth = MulDiv(m_himetric.width(), device->logicalDpiX(), kHimetricPerInch);
  const int deviceHeight = MulDiv(m_himetric.height(), device->logicalDpiY(), kHimetricPerInch);
  // A picture 300 device pixels wide, shown with width 0 and xPercent 50, is drawn 150 wide.
  const QRect target(left, top, width + deviceWidth * xPercent / 100, height + deviceHeight * yPercent / 100);
  painter.drawImage(target, m_picture);
  return true;
}

bool CExtPicture::UpdateSizeOnDC(QPainter& painter) {
  QPaintDevice* device = painter.device();
  if (m_picture.isNull() || !device) {
    m_nWidth = m_nHeight = 0;
    return false;
  }
  // Only the size reported here is held to 96 dots per inch on a printer; Show uses the device's
  // real resolution.
  const bool printing = device->devType() == QInternal::Printer;
  m_nWidth = MulDiv(m_himetric.width(), printing ? kScreenDpi : device->logicalDpiX(), kHimetricPerInch);
  m_nHeight = MulDiv(m_himetric.height(), printing ? kScreenDpi : device->logicalDpiY(), kHimetricPerInch);
  return true;
}

void CExtPicture::FreePictureData() {
  m_picture = QImage();
  m_himetric = QSize();
  m_nWidth = m_nHeight = 0;
}
