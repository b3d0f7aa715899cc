#pragma once
// The document of the board view. The board itself belongs to the main dialog; the document
// holds only the board's undo and redo history, one per main window, and is never stored.

#include "app/logic/UndoHistory.h"

class CTavruneDoc : public CUndoHistory {
 public:
  CTavruneDoc();
  ~CTavruneDoc() override;

  // A new document starts with the empty history it was made with.
  bool OnNewDocument();
};
