#include <VornCommon.h>

#include <cstdio>
#include <memory>

namespace
{

class Host : public CWinApp, public VornCommonApp
{
public:
    Host() : CWinApp("ProxiesExample")
    {
        VornCommonApp::Inst(this);
    }
};

// Adds an entry and is closed by OK: an example has no user.
class Settings : public ProxyConfigDlg
{
public:
    using ProxyConfigDlg::ProxyConfigDlg;

    BOOL OnInitDialog() override
    {
        const BOOL result = ProxyConfigDlg::OnInitDialog();
        PostMessage(WM_COMMAND, IDC_VORN_PROXY_ADD);
        PostMessage(WM_COMMAND, IDOK);
        return result;
    }
};

void Add(ProxySet& proxies, const char* address, int type)
{
    auto proxy = std::make_unique<ProxyInfo>();
    proxy->mType = type;
    proxy->mAddress.Parse(address);
    if (proxies.AddProxy(proxy.get()))
        static_cast<void>(proxy.release()); // the set's now
}

} // namespace

int main()
{
    Host host;
    ProxySet before;
    LoadProxies(before); // what this user has

    ProxySet proxies;
    Add(proxies, "http://joe:secret@proxy.example.com:3128/", ProxyInfo::kHttp);
    Add(proxies, "[2001:db8::1]", ProxyInfo::kSocks5);
    proxies.GetAt(1)->mAddress.mPort = ProxyInfo::UsualPort(ProxyInfo::kSocks5);

    // The user edits a copy, so that Cancel changes nothing.
    ProxySet edited(proxies);
    if (Settings(&edited).DoModal() == IDOK)
        StoreProxies(edited);

    ProxySet stored;
    LoadProxies(stored);
    for (int i = 0; i < stored.GetCount(); ++i)
    {
        const ProxyInfo& proxy = *stored.GetAt(i);
        const URI& address = proxy.mAddress;
        std::printf("type %d: %s, port %d, user %s, for ports %d to %d, %s\n", proxy.mType,
                    address.mpHost ? address.mpHost : "no host", address.mPort,
                    address.mpUser ? address.mpUser : "none", proxy.mFirstPort, proxy.mLastPort,
                    proxy.mEnabled ? "on" : "off");
    }

    StoreProxies(before);
    VornCommonApp::FreeInst();
    AppRegMgr::FreeInst();
    return 0;
}
