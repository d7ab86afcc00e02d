// The compiled translations (":/i18n/tallyweave_fr.qm", ":/i18n/tallyweave_es.qm") live in the
// tw_translations library; this file gives the library its one object.
namespace tw {
int translationsAnchor()
{
    return 0;
}
} // namespace tw
