/*
 * Keeps a palette picture in one heap block that Create sizes and zeroes and the other methods
 * edit in place. Until Create succeeds there is no block: the setters and Draw do nothing, and the
 * readers return -1, 0 or null. Sizes are read from m_header, the twin of the header inside the
 * block. Draw looks up each pixel's index in the palette to get its colour.
 */
#include "controls/DibImage.h"

#include <QPainter>
#include <algorithm>
#include <cstring>

namespace {

int PaletteSizeFor(int bitsPerPixel) {
  switch (bitsPerPixel) {
    case 1:
      return 2;
    case 4:
      return 16;
    case 8:
      return 256;
    default:
      return 0;
  }
}

}  // namespace

CDibImage::CDibImage() = default;
CDibImage::~CDibImage() = default;

bool CDibImage::Create(int width, int height, int bitsPerPixel) {
  // State is cleared before the arguments are checked, so a refused call leaves an empty picture
  // of size 0.
  m_pBuffer.reset();
  m_nBufferSize = 0;
  m_header = Header{};
  m_nLineWidth = 0;
  m_nPaletteSize = 0;
  m_device = QImage();
  if (width < 1 || height < 1 || PaletteSizeFor(bitsPerPixel) == 0) return false;

  // Rows are padded to whole 32-bit words: 10 pixels of 4 bits are 40 bits, (40 + 31) / 32 = 2
  // words, so 8 bytes.
  m_nLineWidth = ((bitsPerPixel * width + 31) / 32) * 4;
  m_nPaletteSize = PaletteSizeFor(bitsPerPixel);
  m_header.width = width;
  m_header.height = height;
  m_header.bitCount = static_cast<std::uint16_t>(bitsPerPixel);
  m_header.sizeImage = static_cast<std::uint32_t>(m_nLineWidth) * static_cast<std::uint32_t>(height);
  // PixelOffset depends on m_nPaletteSize, which therefore has to be set first.
  m_nBufferSize = PixelOffset() + m_header.sizeImage;
  m_pBuffer = std::make_unique<std::uint8_t[]>(m_nBufferSize);
  std::memcpy(m_pBuffer.get(), &m_header, sizeof(Header));
  return true;
}

void CDibImage::SetPaletteIndex(int index, int red, int green, int blue) {
  if (!m_pBuffer || index < 0 || index >= m_nPaletteSize) return;
  std::uint8_t* entry = Palette() + 4 * index;
  entry[0] = static_cast<std::uint8_t>(blue);
  entry[1] = static_cast<std::uint8_t>(green);
  entry[2] = static_cast<std::uint8_t>(red);
  entry[3] = 0;
}

void CDibImage::BlendPalette(std::uint32_t colour, int percentage) {
  if (!m_pBuffer) return;
  const int p = std::clamp(percentage, 0, 100);
  const int target[3] = {static_cast<int>((colour >> 16) & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                         static_cast<int>(colour & 0xFF)};  // blue, green, red as the palette stores them
  for (int i = 0; i < m_nPaletteSize; ++i) {
    std::uint8_t* entry = Palette() + 4 * i;
    // At 25 per cent an entry of 200 moving toward 100 becomes (200 * 75 + 100 * 25) / 100 = 175.
    for (int c = 0; c < 3; ++c) entry[c] = static_cast<std::uint8_t>((entry[c] * (100 - p) + target[c] * p) / 100);
  }
}

bool CDibImage::Clone(const CDibImage& other) {
  if (other.IsNull()) {
    // These arguments are refused, but only after the old picture is freed.
    Create(0, 0, 0);
    return false;
  }
  if (!Create(other.GetWidth(), other.GetHeight(), other.GetBitsPerPixel())) return false;
  // Equal size and depth give equal block sizes, so one copy carries header, palette and pixels.
  std::memcpy(m_pBuffer.get(), other.m_pBuffer.get(), m_nBufferSize);
  return true;
}

void CDibImage::SetPixelIndex(int x, int y, int index) {
  if (!m_pBuffer || x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight()) return;
  // The top row is the last in memory: in a picture 10 high, y = 0 lies 9 lines into the pixels.
  std::uint8_t* row = GetBits() + static_cast<std::size_t>(GetHeight() - y - 1) * m_nLineWidth;
  const int bits = GetBitsPerPixel();
  if (bits == 8) {
    row[x] = static_cast<std::uint8_t>(index);
    return;
  }
  // Packed pixels: the leftmost pixel sits in the highest bits of its byte.
  const int perByte = 8 / bits;
  // With 4 bits, x = 4 and x = 5 share byte 2, with shifts 4 and 0.
  const int shift = (perByte - 1 - x % perByte) * bits;
  const int mask = ((1 << bits) - 1) << shift;
  std::uint8_t& byte = row[x / perByte];
  byte = static_cast<std::uint8_t>((byte & ~mask) | ((index << shift) & mask));
}

int CDibImage::GetPixelIndex(int x, int y) const {
  if (!m_pBuffer || x < 0 || y < 0 || x >= GetWidth() || y >= GetHeight()) return -1;
  const std::uint8_t* row = GetBits() + static_cast<std::size_t>(GetHeight() - y - 1) * m_nLineWidth;
  const int bits = GetBitsPerPixel();
  if (bits == 8) return row[x];
  const int perByte = 8 / bits;
  const int shift = (perByte - 1 - x % perByte) * bits;
  return (row[x / perByte] >> shift) & ((1 << bits) - 1);
}

void CDibImage::Clear(int index) {
  // Whole bytes are filled, so packed depths need the index repeated: at 4 bits 0x11 makes every
  // pixel 1, while 0x01 alternates 0 and 1.
  if (m_pBuffer) std::memset(GetBits(), index & 0xFF, m_header.sizeImage);
}

std::uint8_t* CDibImage::GetBits() { return m_pBuffer ? m_pBuffer.get() + PixelOffset() : nullptr; }
const std::uint8_t* CDibImage::GetBits() const { return m_pBuffer ? m_pBuffer.get() + PixelOffset() : nullptr; }

QRgb CDibImage::GetPaletteEntry(int index) const {
  if (!m_pBuffer || index < 0 || index >= m_nPaletteSize) return 0;
  const std::uint8_t* entry = Palette() + 4 * index;
  return qRgb(entry[2], entry[1], entry[0]);
}

void CDibImage::Draw(QPainter& painter, int x, int y) {
  if (!m_pBuffer) return;
  // Create drops this image, so a kept one still has the picture's size.
  if (m_device.isNull()) m_device = QImage(GetWidth(), GetHeight(), QImage::Format_RGB32);
  for (int row = 0; row < GetHeight(); ++row) {
    auto* out = reinterpret_cast<QRgb*>(m_device.scanLine(row));
    for (int column = 0; column < GetWidth(); ++column) out[column] = GetPaletteEntry(GetPixelIndex(column, row));
  }
  painter.drawImage(x, y, m_device);
}
