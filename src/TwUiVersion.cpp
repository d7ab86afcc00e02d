// Anchor source for the twui library; the window modules carry the real code.
namespace tw {
int twuiAnchor()
{
    return 0;
}
} // namespace tw
