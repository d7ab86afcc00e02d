// Anchor source for the twcore library; the engine modules carry the real code.
namespace tw {
int twcoreAnchor()
{
    return 0;
}
} // namespace tw
