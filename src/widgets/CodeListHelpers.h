#pragma once

class QComboBox;
class TCheckListEdit;

namespace tw::coding {
class Codebook;

// Fills a codebook drop-down with the codebook's items again, keeping its text.
void ReLoadCodeList(const Codebook& codebook, QComboBox* box);
// Refills a check-list with every code in tree order (each entry carries the
// absolute index of the code's parent, or its own when it has none) and checks
// the names that were checked before.
void ReLoadCodeCheckList(const Codebook& codebook, TCheckListEdit* list);
// Turns the check-list's "[a;b]" text into check marks; the text is reset to "[]" first.
void FixCheckListBox(TCheckListEdit* list);

// Set by the retrieval dialogs' callers; nothing in this edition sets it.
extern bool codeListChanged;
} // namespace tw::coding
