#pragma once

#include "common/SplitNumber.h"
#include "common/TDRToolWindow.h"
#include "host/CVKModelDAO.h"
#include "host/TDRBusinessOper.h"

class IWNZUIService;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

/// What the numbering windows share: their settings, the proposed start, the pick, and writing, merging and
/// clearing numbers. A subclass brings its form, its pick command and its order.
class TDRNumberFrmBase : public TDRToolWindow
{
    Q_OBJECT

public:
    ~TDRNumberFrmBase() override;

    using TDRToolWindow::restoreGeometryState;
    static void restoreGeometryState(QWidget* window) { restoreSavedGeometry(window); }

public slots:
    void onPickUpEdos();
    void onClearEdosNum();
    void onMegerModelChanged(int) { saveSettings(); }
    void onEditFinshed() { saveSettings(); }
    void onMeageStateChanged(int) { saveSettings(); }

protected:
    using Edos = QList<IHXVElementDrawObj*>;

    enum class MergeWith {
        Namesakes, ///< the latest first
        AnyEarlier ///< in the order of their numbering
    };

    /// The controls that every form has.
    struct Controls
    {
        QLineEdit* prefix;
        QLineEdit* start;
        QLineEdit* increment;
        QLineEdit* suffix;
        QCheckBox* merge;
        QComboBox* mergeRule; ///< null in a window with one fixed rule
        QPushButton* number;
        QPushButton* clear;
    };

    TDRNumberFrmBase(IHXVService* service, QWidget* parent, int elementType);

    /// Builds the form, loads the settings into it, fixes the window's size, and connects the shared
    /// controls.
    template <class Form>
    void setUp(Form& form, QSize size)
    {
        form.setupUi(this);
        setUp({form.lineEdit_Pre, form.lineEdit_Begin, form.lineEdit_Add, form.lineEdit_after,
               form.checkBox_Meger, qobject_cast<QComboBox*>(form.comboBox_Meger), form.bt_Select,
               form.bt_Clear},
              size);
    }
    /// Lets the field take whole numbers from 0, and saves the settings when it has been edited.
    void setUpIntegerField(QLineEdit* field, int maximum);
    /// Makes the box one of the settings. Its entries stand for any direction, X and Y.
    void setUpDirectionBox(QComboBox* box, const QStringList& entries);

    // Settings. A subclass with controls of its own extends all three.
    virtual void loadSettings();
    virtual bool settingsDiffer() const;
    virtual void storeSettings();
    /// Saves only when something differs. The start number is never saved.
    void saveSettings();
    virtual QStringList mergeRules() const = 0;

    // The pick.
    virtual QString pickCommandName() const = 0;
    virtual int pickMode() const = 0;
    /// Adds the callbacks that tell the host what may be picked.
    virtual void narrowPick(HXVPickCallbacks&) const {}
    std::function<int()> elementTypeCallback() const;
    std::function<int()> directionCallback() const;
    /// A PickDirection code, from the direction box.
    int directionCode() const;
    /// For the destructor of a window whose pick is not to outlast it.
    void endOwnPick();

    // A run.
    /// Orders the objects, and usually hands them to numberInOrder().
    virtual void numberPicked(Edos picked) = 0;
    /// Which objects get numbers, and count for the proposed start.
    virtual bool isNumbered(const IHXVElementDrawObj* edo) const
    {
        return edo->elementType() == m_elementType;
    }
    virtual void clearPickedNumbers(const Edos& picked);
    /// The objects that a fresh number is written to, and cleared from.
    virtual Edos carriersOf(IHXVElementDrawObj* edo) const { return {edo}; }
    /// Under rule 1 hoops are compared too.
    virtual TDREdoMergeService createMergeService() const;
    /// Gives each object the next number or, when merging, that of an earlier object with equal bars.
    void numberInOrder(const Edos& ordered, MergeWith partners = MergeWith::Namesakes);
    void assignNumber(IHXVElementDrawObj* edo);
    /// What the fields show now. The start then moves on by the increment, if it is a whole number.
    SplitNumber takeNextNumber();

    bool isCalculated(const IHXVElementDrawObj* edo) const;
    int elementType() const { return m_elementType; }
    bool isClearing() const { return m_bClearMode; }
    TDRElementNumberSetting* setting() const { return m_pSetting; }

    static int saturatedSum(int a, int b);

private:
    void setUp(const Controls& controls, QSize size);
    int proposeStartNumber() const;
    void startPick();
    void onPickResult(std::vector<IHXVElementDrawObj*>& objects);
    static IHXVElementDrawObj* findMergeTarget(IHXVElementDrawObj* edo, const Edos& candidates,
                                               const TDREdoMergeService& merger);

    int m_elementType;
    TDRElementNumberSetting* m_pSetting;
    Controls m_controls = {};
    QComboBox* m_pDirectionBox = nullptr;
    bool m_bClearMode = false;
};
