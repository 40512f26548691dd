#include "controls/accessible_name.h"

#include <new>
#include <oleacc.h>
#include <utility>

#include "controls/accessibility_annotations.h"
#include "application/system_library.h"

namespace forms {

namespace {

using CreateStdAccessibleObjectFunction = HRESULT WINAPI(HWND, LONG, REFIID, void **);
using LresultFromObjectFunction = LRESULT WINAPI(REFIID, WPARAM, IUnknown *);
using SysAllocStringFunction = BSTR WINAPI(const OLECHAR *);

constexpr wchar_t kNameProperty[] = L"VychislonAccessibleName";

bool isSelf(const VARIANT &child)
{
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

// The system's standard object of a control under another name: every call
// but the name's goes to the standard object.
class NamedObject final : public IAccessible {
public:
    NamedObject(IAccessible *standard, const std::wstring &name) : standard_(standard), name_(name) {}
    NamedObject(const NamedObject &) = delete;
    NamedObject &operator=(const NamedObject &) = delete;

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID asked, void **object) override
    {
        if (!object)
            return E_POINTER;
        if (asked == __uuidof(IUnknown) || asked == __uuidof(IDispatch) || asked == __uuidof(IAccessible)) {
            *object = static_cast<IAccessible *>(this);
            AddRef();
            return S_OK;
        }
        // The window a client asks the object for, and the children it counts.
        if (asked == __uuidof(IOleWindow) || asked == __uuidof(IEnumVARIANT))
            return standard_->QueryInterface(asked, object);
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references_; }
    ULONG STDMETHODCALLTYPE Release() override
    {
        const ULONG left = --references_;
        if (left == 0) {
            standard_->Release();
            delete this;
        }
        return left;
    }

    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR *name) override
    {
        if (!isSelf(child))
            return standard_->get_accName(child, name);
        if (!name)
            return E_POINTER;
        const auto allocate = systemLibraryFunction<SysAllocStringFunction>(L"oleaut32.dll", "SysAllocString");
        *name = allocate ? allocate(name_.c_str()) : nullptr;
        return *name ? S_OK : E_OUTOFMEMORY;
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *count) override { return standard_->GetTypeInfoCount(count); }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo **info) override
    {
        return standard_->GetTypeInfo(index, locale, info);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID asked, LPOLESTR *names, UINT count, LCID locale,
                                            DISPID *ids) override
    {
        return standard_->GetIDsOfNames(asked, names, count, locale, ids);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID asked, LCID locale, WORD flags, DISPPARAMS *parameters,
                                     VARIANT *result, EXCEPINFO *exception, UINT *wrongArgument) override
    {
        return standard_->Invoke(id, asked, locale, flags, parameters, result, exception, wrongArgument);
    }
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch **parent) override { return standard_->get_accParent(parent); }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG *count) override { return standard_->get_accChildCount(count); }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch **object) override
    {
        return standard_->get_accChild(child, object);
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR *value) override
    {
        return standard_->get_accValue(child, value);
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR *description) override
    {
        return standard_->get_accDescription(child, description);
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT *role) override
    {
        return standard_->get_accRole(child, role);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT *state) override
    {
        return standard_->get_accState(child, state);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR *help) override
    {
        return standard_->get_accHelp(child, help);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR *file, VARIANT child, LONG *topic) override
    {
        return standard_->get_accHelpTopic(file, child, topic);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR *shortcut) override
    {
        return standard_->get_accKeyboardShortcut(child, shortcut);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT *focus) override { return standard_->get_accFocus(focus); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT *selection) override
    {
        return standard_->get_accSelection(selection);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR *action) override
    {
        return standard_->get_accDefaultAction(child, action);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override
    {
        return standard_->accSelect(flags, child);
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG *left, LONG *top, LONG *width, LONG *height, VARIANT child) override
    {
        return standard_->accLocation(left, top, width, height, child);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT *end) override
    {
        return standard_->accNavigate(direction, start, end);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT *child) override
    {
        return standard_->accHitTest(left, top, child);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override
    {
        return standard_->accDoDefaultAction(child);
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override
    {
        return standard_->put_accName(child, name);
    }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override
    {
        return standard_->put_accValue(child, value);
    }

private:
    ~NamedObject() = default;

    IAccessible *standard_;
    std::wstring name_;
    ULONG references_ = 1;
};

}  // namespace

AccessibleName::AccessibleName(HWND control, std::wstring name) : control_(control), name_(std::move(name))
{
    SetPropW(control_, kNameProperty, this);
    default_ =
        reinterpret_cast<WNDPROC>(SetWindowLongPtrW(control_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure)));
}

AccessibleName::~AccessibleName()
{
    if (IsWindow(control_)) {
        SetWindowLongPtrW(control_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(default_));
        RemovePropW(control_, kNameProperty);
    }
}

LRESULT CALLBACK AccessibleName::procedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto *named = static_cast<AccessibleName *>(GetPropW(control, kNameProperty));
    if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == OBJID_CLIENT)
        if (const LRESULT answer = named->answerObjectRequest(wParam))
            return answer;
    return CallWindowProcW(named->default_, control, message, wParam, lParam);
}

// Zero, for the default procedure's answer, when the standard object cannot
// be had.
LRESULT AccessibleName::answerObjectRequest(WPARAM wParam)
{
    const auto createStandard =
        systemLibraryFunction<CreateStdAccessibleObjectFunction>(L"oleacc.dll", "CreateStdAccessibleObject");
    const auto answer = systemLibraryFunction<LresultFromObjectFunction>(L"oleacc.dll", "LresultFromObject");
    // The object is handed to the client through COM.
    if (!createStandard || !answer || FAILED(enterSingleThreadedApartment()))
        return 0;
    IAccessible *standard = nullptr;
    if (FAILED(createStandard(control_, OBJID_CLIENT, __uuidof(IAccessible), reinterpret_cast<void **>(&standard))))
        return 0;
    auto *named = new (std::nothrow) NamedObject(standard, name_);
    if (!named) {
        standard->Release();
        return 0;
    }
    const LRESULT result = answer(__uuidof(IAccessible), wParam, named);
    named->Release();
    return result > 0 ? result : 0;
}

}  // namespace forms
