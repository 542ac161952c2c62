#include "uikit/ctrl_with_attachments.h"

#include "uikit/colour_functions.h"
#include "uikit/fonts.h"
#include "uikit/text_extent.h"

#include <algorithm>
#include <limits>

namespace {

// Label text-box flags: left and top unless the label is aligned otherwise.
unsigned labelFlags(int alignment)
{
    if (alignment == wxRIGHT)
        return 0x02;
    if (alignment == wxCENTRE)
        return 0x04;
    return 0x11;
}

constexpr int attachmentGap = 3;

} // namespace

template <>
zvkCtrlWithAttachments<wxChoice>::zvkCtrlWithAttachments(wxWindow* parent, wxWindowID id)
{
    Create(parent, id, wxDefaultPosition, wxDefaultSize, 0, nullptr, 0, wxDefaultValidator, "choice");
}

template <>
zvkCtrlWithAttachments<zvkPanel>::zvkCtrlWithAttachments(wxWindow* parent, wxWindowID id)
{
    Create(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, wxPanelNameStr);
}

template <class T>
zvkCtrlWithAttachments<T>::~zvkCtrlWithAttachments()
{
    releaseSpinButton();
}

template <class T>
wxBoxSizer* zvkCtrlWithAttachments<T>::GetSizer()
{
    if (m_rowSizer == nullptr) {
        m_rowSizer = new wxBoxSizer(wxHORIZONTAL);
        const int placement = expandVertically ? int(wxEXPAND) : int(wxALIGN_CENTER_VERTICAL);
        // A width fixed before the row existed holds in it as one fixed later.
        if (m_fixedWidth)
            m_rowSizer->Add(this, 0, placement | wxFIXED_MINSIZE, 0);
        else
            m_rowSizer->Add(this, 1, placement, 0);
    }
    return m_rowSizer;
}

template <class T>
zvkStaticText* zvkCtrlWithAttachments<T>::SetLabel(const std::string& text, int width, int alignment)
{
    wxBoxSizer* row = GetSizer();
    if (m_label) {
        m_label->SetText(text, true);
        layOutRow();
        return m_label;
    }

    auto* label = new zvkStaticText(this->GetParent(), wxID_ANY, text, labelFlags(alignment));
    if (width > 0)
        label->FitSize(width, 0);
    row->Insert(0, label, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT | (width > 0 ? wxFIXED_MINSIZE : 0), zvkGetBorderSize());
    layOutRow();
    if (!this->IsThisEnabled())
        label->Disable();
    m_label = label;
    return label;
}

template <class T>
void zvkCtrlWithAttachments<T>::AddAttachment(wxWindow* window, bool early)
{
    if (window == nullptr)
        return;
    wxBoxSizer* row = GetSizer();
    const int flags = wxALIGN_CENTER_VERTICAL | wxLEFT | wxFIXED_MINSIZE;
    // Right after the control, also when a label stands before it.
    if (early && !m_attachments.empty())
        row->Insert(m_label ? 2 : 1, window, 0, flags, attachmentGap);
    else
        row->Add(window, 0, flags, attachmentGap);
    layOutRow();
    m_attachments.emplace_back(window);
    if (!this->IsThisEnabled())
        window->Disable();
}

template <class T>
void zvkCtrlWithAttachments<T>::SetCtrlWidth(int width)
{
    if (width < 1)
        width = this->GetSize().x;
    this->SetSize(width, this->GetSize().y);
    m_fixedWidth = true;
    this->InvalidateBestSize();
    if (m_rowSizer == nullptr)
        return;
    if (wxSizerItem* item = m_rowSizer->GetItem(this)) {
        item->SetMinSize(wxSize(width, this->GetMinSize().y));
        item->SetProportion(0);
        item->SetFlag(item->GetFlag() | wxFIXED_MINSIZE);
    }
    layOutRow();
}

template <class T>
bool zvkCtrlWithAttachments<T>::Enable(bool enable)
{
    const bool result = T::Enable(enable);
    for (const wxWeakRef<wxWindow>& window : m_attachments) {
        if (window)
            window->Enable(enable);
    }
    if (m_label)
        m_label->Enable(enable);
    OnEnable(enable);
    return result;
}

template <class T>
wxSpinButton* zvkCtrlWithAttachments<T>::GetSpinButton(wxWindowID id)
{
    if (m_spinButton != nullptr)
        return m_spinButton;
    m_spinButton = new wxSpinButton(this->GetParent(), id, wxDefaultPosition, wxDefaultSize,
                                    wxSP_VERTICAL | wxSP_ARROW_KEYS, "wxSpinButton");
    // An arrow sends its event only while the position can still move that
    // way; nothing reads the position, so the widest range keeps both live.
    m_spinButton->SetRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    m_spinButton->SetValue(0);
    m_spinForwarder = std::make_unique<wxEvtHandler>();
    // The button sends its arrows as spin events under the scroll event types.
    for (const wxEventTypeTag<wxSpinEvent> type : {wxEVT_SPIN_UP, wxEVT_SPIN_DOWN}) {
        m_spinForwarder->Bind(type, [this](wxSpinEvent& event) {
            if (!this->ProcessWindowEventLocally(event))
                event.Skip();
        });
    }
    m_spinButton->PushEventHandler(m_spinForwarder.get());
    m_spinButton->Bind(wxEVT_DESTROY, &zvkCtrlWithAttachments::OnSpinButtonDestroyed, this);
    // GTK draws its spin button with two arrows side by side and cannot
    // shrink it below its best size.
    const wxSize native = m_spinButton->GetBestSize();
    m_spinButton->SetSize(std::max(zvkGetTextHeight("XX", zvkGetDefaultFont()), native.x),
                          std::max(this->GetSize().y, native.y));
    AddAttachment(m_spinButton, true);
    return m_spinButton;
}

template <class T>
void zvkCtrlWithAttachments<T>::FitToMinSize()
{
    const wxSize minimum = this->GetMinSize();
    this->SetSize(minimum.IsFullySpecified() ? minimum : this->GetBestSize());
}

template <class T>
wxSize zvkCtrlWithAttachments<T>::DoGetBestSize() const
{
    wxSize best = T::DoGetBestSize();
    if (m_fixedWidth)
        best.x = this->GetSize().x;
    return best;
}

template <class T>
void zvkCtrlWithAttachments<T>::layOutRow()
{
    // A row that no layout has placed yet has no room: laid out, it would
    // shrink every window in it to nothing.
    if (m_rowSizer->GetSize().x > 0)
        m_rowSizer->Layout();
}

template <class T>
void zvkCtrlWithAttachments<T>::OnSpinButtonDestroyed(wxWindowDestroyEvent& event)
{
    event.Skip();
    if (event.GetEventObject() == m_spinButton)
        releaseSpinButton();
}

template <class T>
void zvkCtrlWithAttachments<T>::releaseSpinButton()
{
    if (m_spinButton == nullptr)
        return;
    m_spinButton->Unbind(wxEVT_DESTROY, &zvkCtrlWithAttachments::OnSpinButtonDestroyed, this);
    // The forwarder itself is freed only with the control: this may run while
    // it is still handling the spin button's destroy event.
    m_spinButton->RemoveEventHandler(m_spinForwarder.get());
    m_spinButton = nullptr;
}

template class zvkCtrlWithAttachments<wxTextCtrl>;
template class zvkCtrlWithAttachments<wxChoice>;
template class zvkCtrlWithAttachments<zvkPanel>;
