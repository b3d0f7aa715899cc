#pragma once
// A palette picture of 1, 4 or 8 bits per pixel, laid out as a device-independent bitmap: header,
// palette and bottom-up pixel rows in one block. The shaded buttons build their faces in it.

#include <QImage>
#include <cstddef>
#include <cstdint>
#include <memory>

class QPainter;

class CDibImage {
 public:
  struct Header {
    std::int32_t width = 0;
    std::int32_t height = 0;  // rows stored bottom-up
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::uint32_t sizeImage = 0;
  };

  CDibImage();
  virtual ~CDibImage();
  CDibImage(const CDibImage&) = delete;
  CDibImage& operator=(const CDibImage&) = delete;

  // Frees any previous picture; false for a size or bit depth it cannot hold.
  bool Create(int width, int height, int bitsPerPixel);
  void SetPaletteIndex(int index, int red, int green, int blue);
  // Moves every palette entry percentage per cent (at most 100) toward colour (0x00BBGGRR).
  void BlendPalette(std::uint32_t colour, int percentage);
  bool Clone(const CDibImage& other);
  // y counts from the top; pixels outside the picture are ignored.
  void SetPixelIndex(int x, int y, int index);
  int GetPixelIndex(int x, int y) const;
  // Every pixel byte becomes index.
  void Clear(int index);
  // Copies the pixels to the painter at (x, y), at the picture's own size.
  void Draw(QPainter& painter, int x, int y);

  std::uint8_t* GetBits();
  const std::uint8_t* GetBits() const;
  int GetWidth() const { return m_header.width; }
  int GetHeight() const { return m_header.height; }
  int GetBitsPerPixel() const { return m_header.bitCount; }
  int GetLineWidth() const { return m_nLineWidth; }
  int GetPaletteSize() const { return m_nPaletteSize; }
  bool IsNull() const { return !m_pBuffer; }
  // Palette entry as red, green and blue.
  QRgb GetPaletteEntry(int index) const;

 private:
  std::uint8_t* Palette() const { return m_pBuffer.get() + sizeof(Header); }
  std::size_t PixelOffset() const { return sizeof(Header) + 4 * static_cast<std::size_t>(m_nPaletteSize); }

  std::unique_ptr<std::uint8_t[]> m_pBuffer;
  std::size_t m_nBufferSize = 0;
  Header m_header;
  int m_nLineWidth = 0;
  int m_nPaletteSize = 0;
  // The device picture: made on the first draw, refilled from the pixels on every draw.
  QImage m_device;
};
