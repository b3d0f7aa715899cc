/*
 * Gives the document its out-of-line members; the inherited history starts empty.
 */
#include "app/logic/TavruneDoc.h"

CTavruneDoc::CTavruneDoc() = default;

CTavruneDoc::~CTavruneDoc() = default;

bool CTavruneDoc::OnNewDocument() { return true; }
