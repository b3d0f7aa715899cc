#pragma once
// A picture of the program's resources (the about and splash pictures), kept with its natural size
// in hundredths of a millimetre, as the picture formats describe it, and drawn at any size.

#include <QImage>
#include <QSize>
#include <QString>
#include <cstddef>
#include <cstdint>

class QPainter;

class CExtPicture {
 public:
  CExtPicture();
  virtual ~CExtPicture();
  CExtPicture(const CExtPicture&) = delete;
  CExtPicture& operator=(const CExtPicture&) = delete;

  // Loads resource id of the given type (found as ":/<type>/<id>" among the program's resources);
  // a failure shows its message and leaves the picture empty.
  bool Load(unsigned id, const QString& type);
  bool LoadPictureData(const std::uint8_t* data, std::size_t size);
  // Draws at (left, top), width + picture width x xPercent / 100 wide and likewise high: callers
  // that pass percentages 0 stretch the picture into the rectangle.
  bool Show(QPainter& painter, int left, int top, int width, int height, int xPercent, int yPercent) const;
  // The picture's size in pixels of the painter's device (96 dots per inch when printing).
  bool UpdateSizeOnDC(QPainter& painter);
  void FreePictureData();

  bool IsLoaded() const { return !m_picture.isNull(); }
  int GetWidth() const { return m_nWidth; }
  int GetHeight() const { return m_nHeight; }
  std::uint32_t GetResourceSize() const { return m_nResourceSize; }
  // The natural size in hundredths of a millimetre.
  QSize GetHimetricSize() const { return m_himetric; }

  // a x b / c rounded half away from zero, as the system's multiply-divide does.
  static int MulDiv(int a, int b, int c);

 private:
  static void ShowError(const char* text);

  QImage m_picture;
  QSize m_himetric;
  int m_nHeight = 0;
  int m_nWidth = 0;
  std::uint32_t m_nResourceSize = 0;
};
