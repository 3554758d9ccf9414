#import <AppKit/AppKit.h>

#include <array>
#include <optional>
#include <string>

#include "platform/menubar.h"

namespace korvel {
class MenuBarItemMac;
}

// The target of the six entries and of the status button. AppKit calls it
// from its own event handling: it only appends an order to the queue, and no
// failure may go back into AppKit, where it would end the program.
@interface KorvelActionsMenu : NSObject {
@public
    korvel::FileBarre* file;
    korvel::MenuBarItemMac* barre;
}
- (void)basculer:(id)sender;
- (void)passer:(id)sender;
- (void)remettre:(id)sender;
- (void)fenetre:(id)sender;
- (void)ramener:(id)sender;
- (void)quitter:(id)sender;
- (void)clic:(id)sender;
@end

namespace korvel {

namespace {

NSString* ns(const std::string& s) {
    NSString* r = [NSString stringWithUTF8String:s.c_str()];
    return r ? r : @"";
}

}  // namespace

class MenuBarItemMac final : public MenuBarItem {
public:
    MenuBarItemMac(FileBarre& file, const std::filesystem::path& ressources) : file_(file) {
        @try {
            barre_ = [NSStatusBar systemStatusBar];
            item_ = [barre_ statusItemWithLength:NSVariableStatusItemLength];
            bouton_ = [item_ button];
            if (!bouton_) return;
            // Digits of equal width: the title does not shift as seconds pass.
            fonte_ = [NSFont monospacedDigitSystemFontOfSize:13.0 weight:0.0];
            poser_logo(ressources);
            actions_ = [[KorvelActionsMenu alloc] init];
            actions_->file = &file_;
            actions_->barre = this;
            menu_ = [[NSMenu alloc] initWithTitle:@""];
            const SEL selecteurs[] = {@selector(basculer:), @selector(passer:),  @selector(remettre:),
                                      @selector(ramener:),  @selector(fenetre:), @selector(quitter:)};
            for (std::size_t i = 0; i < ENTREES_MENU.size(); ++i) {
                if (ENTREES_MENU[i].separateur_avant) [menu_ addItem:[NSMenuItem separatorItem]];
                NSMenuItem* e = [[NSMenuItem alloc] initWithTitle:@"" action:selecteurs[i] keyEquivalent:@""];
                [e setTarget:actions_];
                [menu_ addItem:e];
                entrees_[i] = e;
            }
            // The menu is attached only for a right click (au_clic): attached
            // for good, it would open on every click.
            [bouton_ setTarget:actions_];
            [bouton_ setAction:@selector(clic:)];
            [bouton_ sendActionOn:(NSEventMaskLeftMouseUp | NSEventMaskRightMouseUp)];
            ok_ = true;
        } @catch (NSException*) {
            ok_ = false;
        }
    }

    ~MenuBarItemMac() override {
        destroy();
        if (actions_) actions_->barre = nullptr;
    }

    bool ok() const override { return ok_; }

    void refresh(const EtatBarre& etat) override {
        if (!ok_) return;
        etat_ = etat;
        const TupleTitre tuple = tuple_titre(etat);
        if (dernier_ && *dernier_ == tuple) return;
        dernier_ = tuple;
        @try {
            const TitreBarre t = titre_barre(etat, image_ok_);
            NSMutableAttributedString* titre =
                [[NSMutableAttributedString alloc] initWithString:ns(t.texte)
                                                       attributes:@{NSFontAttributeName : fonte_}];
            if (t.octets_point > 0) {
                NSColor* couleur = t.gris ? [NSColor secondaryLabelColor]
                                          : [NSColor colorWithSRGBRed:t.rouge green:t.vert blue:t.bleu alpha:1.0];
                // The dot is one UTF-16 unit.
                [titre addAttribute:NSForegroundColorAttributeName value:couleur range:NSMakeRange(0, 1)];
            }
            [bouton_ setAttributedTitle:titre];
            [entrees_[0] setTitle:ns(texte_bascule(textes_, etat))];
        } @catch (NSException*) {
        }
    }

    void actualiser_langue(const TextesMenu& textes) override {
        textes_ = textes;
        if (!ok_) return;
        @try {
            [entrees_[0] setTitle:ns(etat_ ? texte_bascule(textes_, *etat_) : textes_.demarrer)];
            for (std::size_t i = 0; i < textes_.autres.size(); ++i) [entrees_[i + 1] setTitle:ns(textes_.autres[i])];
        } @catch (NSException*) {
        }
    }

    std::optional<Point> ancrage() const override {
        if (!ok_ || !bouton_) return std::nullopt;
        @try {
            NSWindow* w = [bouton_ window];
            if (!w) return std::nullopt;
            const NSRect f = [w frame];
            std::vector<CadreNatif> ecrans;
            for (NSScreen* s in [NSScreen screens]) {
                const NSRect r = [s frame];
                ecrans.push_back({r.origin.x, r.origin.y, r.size.width, r.size.height});
            }
            return korvel::ancrage({f.origin.x, f.origin.y, f.size.width, f.size.height}, ecrans);
        } @catch (NSException*) {
            return std::nullopt;
        }
    }

    void destroy() override {
        @try {
            if (item_) [barre_ removeStatusItem:item_];
        } @catch (NSException*) {
        }
        item_ = nil;
        bouton_ = nil;
        ok_ = false;
    }

    // A click on the status item: the menu for a right click or a Control
    // click, the window otherwise.
    void au_clic() {
        bool menu = false;
        @try {
            NSEvent* ev = [NSApp currentEvent];
            menu = ev && ([ev type] == NSEventTypeRightMouseUp || ([ev modifierFlags] & NSEventModifierFlagControl));
        } @catch (NSException*) {
            menu = false;
        }
        if (!menu) {
            file_.ajouter("basculer_fenetre");
            return;
        }
        @try {
            [item_ setMenu:menu_];
            [bouton_ performClick:nil];
        } @catch (NSException*) {
        }
        // Detached whatever happened, so that a left click keeps its meaning.
        @try {
            [item_ setMenu:nil];
        } @catch (NSException*) {
        }
    }

private:
    FileBarre& file_;
    bool ok_ = false;
    NSStatusBar* barre_ = nil;
    NSStatusItem* item_ = nil;
    NSStatusBarButton* bouton_ = nil;
    NSFont* fonte_ = nil;
    bool image_ok_ = false;
    KorvelActionsMenu* actions_ = nil;
    NSMenu* menu_ = nil;
    std::array<NSMenuItem*, 6> entrees_{};
    std::optional<TupleTitre> dernier_;
    std::optional<EtatBarre> etat_;
    TextesMenu textes_;

    // The template logo: drawn in black, tinted by the system for dark and
    // light bars and greyed while the application is inactive.
    void poser_logo(const std::filesystem::path& ressources) {
        image_ok_ = false;
        @try {
            const auto chemin = chemin_icone_barre(ressources);
            if (!chemin) return;
            NSImage* image = [[NSImage alloc] initWithContentsOfFile:ns(chemin->string())];
            if (!image) return;
            [image setTemplate:YES];
            [image setSize:NSMakeSize(18, 18)];
            [bouton_ setImage:image];
            [bouton_ setImagePosition:NSImageLeft];
            image_ok_ = true;
        } @catch (NSException*) {
            image_ok_ = false;
        }
    }
};

std::unique_ptr<MenuBarItem> creer_menubar(FileBarre& file, const std::filesystem::path& ressources) {
    return std::make_unique<MenuBarItemMac>(file, ressources);
}

bool vivre_dans_la_barre(bool discret, QWidget*) {
    @try {
        return [[NSApplication sharedApplication]
                   setActivationPolicy:discret ? NSApplicationActivationPolicyAccessory
                                               : NSApplicationActivationPolicyRegular] == YES;
    } @catch (NSException*) {
        return false;
    }
}

void mettre_au_premier_plan() {
    @try {
        [[NSApplication sharedApplication] activateIgnoringOtherApps:YES];
    } @catch (NSException*) {
    }
}

}  // namespace korvel

@implementation KorvelActionsMenu
- (void)ordre:(const char*)nom {
    @try {
        if (file) file->ajouter(nom);
    } @catch (NSException*) {
    }
}
- (void)basculer:(id)sender {
    (void)sender;
    [self ordre:"basculer"];
}
- (void)passer:(id)sender {
    (void)sender;
    [self ordre:"passer"];
}
- (void)remettre:(id)sender {
    (void)sender;
    [self ordre:"remettre"];
}
- (void)fenetre:(id)sender {
    (void)sender;
    [self ordre:"fenetre"];
}
- (void)ramener:(id)sender {
    (void)sender;
    [self ordre:"ramener"];
}
- (void)quitter:(id)sender {
    (void)sender;
    [self ordre:"quitter"];
}
- (void)clic:(id)sender {
    (void)sender;
    @try {
        if (barre) barre->au_clic();
    } @catch (NSException*) {
    } @catch (...) {
    }
}
@end
