import type { KitItem } from "../../../../api/fragments/materials";
import type { KitItemInput } from "../../../../api/kits/types";
import { toOption } from "../../../../ui/form/options";
import { pickSchemaFields } from "../../../../ui/form/schemaHelpers";
import { omit, optionId, withoutUndefined } from "./converterRules";
import type { KitItemFormValues } from "./formValues";
import { KIT_ITEM_SCHEMA } from "./registrationSchemas";

/** Between a kit item record, one item of the kit form and a kit item input. */
export class KitItemConverter {
  static async toFormFormat(record: Partial<KitItem> | null | undefined): Promise<KitItemFormValues> {
    if (!record) return {};
    return {
      ...omit(record, ["itemType", "packageType", "photo"]),
      itemType: toOption(record.itemType),
      packageType: toOption(record.packageType),
      originalPhoto: record.photo,
      isFinished: true,
    } as KitItemFormValues;
  }

  static toApiFormat(values: KitItemFormValues): KitItemInput {
    const kept = omit(pickSchemaFields(KIT_ITEM_SCHEMA, values), ["itemType", "packageType", "isPackage", "isFinished"]);
    return withoutUndefined({
      ...kept,
      itemTypeId: optionId(values.itemType),
      packageTypeId: optionId(values.packageType),
      isPackage: values.isPackage === true,
    }) as KitItemInput;
  }
}
